/*
 * Pours from a held vessel into the partner it touches, and shows the level by a rising sprite or
 * a fading material. Contact picks one partner and keeps it until `ForgetGlass`; `ActionStay` then
 * pours whenever that partner is within reach. `m_Distance` makes the sound, the tilt and
 * `StartPour` happen once for each approach, while `Pour` runs on every call in reach. Subclasses
 * hook into `SetWaterLevel` and `SetColor` to draw the result.
 */
#include "game/props/clinic/liquids/glasses.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/audio/sound_manager.h"
#include "game/world/characters/mouths.h"
#include "game/world/mounts/mount_refactor.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr float kReach = 0.5f;
constexpr float kTilt = 30;
constexpr float kTurnTime = 0.2f;

}  // namespace

DEFINE_TYPE(FillWaterToGlass) {
  FIELD(m_Value);
  FIELD(m_CanRecieveWater);
  FIELD(m_CanGiveWater);
  FIELD(m_Glass);
  FIELD(m_Entered);
}

void FillWaterToGlass::OnStart() {
  Base::OnStart();
  FindMaterial();
  // Adds nothing, but makes the subclass draw the authored level, so the material must have been
  // found first.
  SetWaterLevel(0);
}

// A vessel that may not give water can still serve a mouth.
bool FillWaterToGlass::CanServe(const Component& other) const {
  return m_CanGiveWater || other.GetComponent<FillableMouth>();
}

void FillWaterToGlass::OnContactEnter(Collider& other) {
  if (m_Glass || !CanServe(other)) return;
  m_Glass = other.GetComponent<FillWaterToGlass>();
  m_Entered = static_cast<bool>(m_Glass);
}

void FillWaterToGlass::OnContactStay(Collider& other) {
  // Lets a thing that is already touching become the partner later, once the earlier one has been
  // forgotten.
  if (m_ColliderTimer.IsDue()) OnContactEnter(other);
}

void FillWaterToGlass::OnContactExit(Collider& other) {
  const Handle<FillWaterToGlass> leaving = other.GetComponent<FillWaterToGlass>();
  if (m_Entered && leaving && (m_Pressed || leaving == m_Glass)) ForgetGlass();
}

void FillWaterToGlass::ForgetGlass() {
  // Must come before `m_Glass` is cleared, because `StopPouring` calls `EndPour` on it.
  if (m_Pressed) StopPouring();
  m_Glass = nullptr;
  m_Entered = m_Distance = false;
}

void FillWaterToGlass::ActionStay(Vec3 pointer) {
  Base::ActionStay(pointer);
  if (!m_Entered) return;
  if (!m_Glass) return ForgetGlass();
  if (!CanServe(*m_Glass) || !m_Glass->m_CanRecieveWater) return;
  // Measured from a point 0.1 above the pourer: a glass 0.5 above it is 0.4 away and in reach,
  // while one 0.5 below is 0.6 away and is not.
  if (Distance2D(m_Glass->Position(), Position() + Vec3(0, 0.1f, 0)) < kReach) {
    if (IsCloseTrigger()) BeginPouring();
    Pour();
  } else if (std::exchange(m_Distance, false)) {
    StopPouring();
  }
}

void FillWaterToGlass::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  m_Distance = false;
  StopPouring();
}

void FillWaterToGlass::BeginPouring() {
  if (!m_Source) m_Source = SoundManager::Instance()->CreateAudioShot(CustomSoundType::Water);
  // A partner to the right gives -30 degrees; one to the left, or straight above, gives 30.
  TweenRotation::Begin(Owner(), kTurnTime, Vec3(0, 0, m_Glass->Position().x > Position().x ? -kTilt : kTilt));
  m_Glass->StartPour();
}

void FillWaterToGlass::Pour() {
  // `m_Distance` stays set here, so `BeginPouring` waits for a new approach, while this line keeps
  // calling `StopPouring` as long as the glass is near. `EndPour` must therefore bear repeated
  // calls.
  if (m_Glass->m_Value >= 1 || m_Value <= 0) return StopPouring();
  // `FillableWater` leaves `m_Material` null, so it passes on its level but no colour.
  if (m_Material) m_Glass->SetColor(m_Material->color);
  m_Glass->SetWaterLevel(Time::Delta());
  SetWaterLevel(-Time::Delta());
}

void FillWaterToGlass::StopPouring() {
  if (m_Glass) m_Glass->EndPour();
  Destroy(std::exchange(m_Source, nullptr));

  const Handle<MountRefactor> mount = GetComponent<MountRefactor>();
  const Handle<TweenRotation> turn = GetComponent<TweenRotation>();
  // A turn that ran on would twist it in the hand.
  if (mount && mount->m_IsMounted) return DestroyImmediate(turn);
  // Calls can come frame after frame, and beginning the same turn anew each time would keep it
  // from finishing.
  const bool on_its_way = turn && turn->IsEnabled() && turn->to == Vec3();
  if (!on_its_way) TweenRotation::Begin(Owner(), kTurnTime, Vec3());
}

DEFINE_TYPE(FillableWater) {
  FIELD(m_Full);
}

void FillableWater::OnCreate() {
  m_Water = Owner().Find("PotWater");
  // The authored place has to be read before `SetWaterLevel` first moves the sprite.
  m_Empty = m_Water->LocalPosition();
}

void FillableWater::SetWaterLevel(float delta) {
  Base::SetWaterLevel(delta);
  // From an empty height of -1 to a full height of 1, a level of 0.25 puts the sprite at -0.5.
  m_Water->SetLocalPosition(LerpUnclamped(m_Empty, m_Full, m_Value));
}

void FillableWater::SetColor(Color color) {
  m_Water->GetComponent<SpriteRenderer>()->color = color;
}

DEFINE_TYPE(FillableWaterGlass) {}

void FillableWaterGlass::FindMaterial() {
  m_Material = Owner().Find("PotWater")->GetComponent<Renderer>()->OwnMaterial();
}

void FillableWaterGlass::SetWaterLevel(float delta) {
  Base::SetWaterLevel(delta);
  if (m_Material) m_Material->alpha = m_Value;
}

void FillableWaterGlass::SetColor(Color color) {
  if (m_Material) m_Material->color = color;
}

}  // namespace game
