/*
 * Moves liquid between a held container and a partner, a mouth or a running tap. Contact sets
 * `m_Other` and `m_OtherC`; `ActionStay` then waits for the spout to be over the partner and for a
 * short hesitation, picks one action, and passes colour and level on each further call. The action
 * stays in `m_ActionToDo` until `Disengage` or `ActionUp` clears it, so it does not flip as the
 * levels change. `Disengage` also drops the partner and the sound.
 */
#include "game/props/clinic/liquids/liquid_container.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/props/clinic/handling/rotate_on_down.h"
#include "game/props/everyday/washroom/wc_sink.h"
#include "game/world/audio/sound_manager.h"
#include "game/world/holders/snapper.h"
#include "game/world/mounts/mount_refactor.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr char kDrink[] = "Drink", kTake[] = "Take", kGive[] = "Give", kFill[] = "Fill";
constexpr Color kTapWater{13 / 255.f, 166 / 255.f, 220 / 255.f};
constexpr float kReach = 0.6f;
// Seconds that the spout must be over the partner before an action is chosen.
constexpr float kHesitation = 0.4f;
constexpr float kTilt = 30;

MaterialPtr LiquidAt(const SceneObject& container, std::string_view path) {
  const Handle<SceneObject> liquid = container.Find(path);
  return liquid ? liquid->GetComponent<Renderer>()->OwnMaterial() : nullptr;
}

/// False when there is nothing left to pour, or no room for it.
bool Pour(LiquidContainer& from, LiquidContainer& to) {
  if (from.m_Value <= 0 || to.m_Value >= 1) return false;
  from.SetWaterLevel(-Time::Delta());
  to.SetWaterLevel(Time::Delta());
  return true;
}

}  // namespace

DEFINE_TYPE(LiquidContainer) {
  FIELD(m_Type);
  FIELD(m_Value);
  FIELD(m_CanRecieveWater);
  FIELD(m_CanGiveWater);
  FIELD(m_CanTakeWater);
  FIELD(m_CanSpillWater);
  FIELD(m_Drinkable);
  FIELD(m_IsMouth);
  FIELD(m_IsBloodBag);
  FIELD(m_RotateToTarget);
  FIELD(m_GroundRotation);
  FIELD(m_Entered);
  FIELD(m_ActionToDo);
}

void LiquidContainer::OnStart() {
  Base::OnStart();
  // A mouth skips this, so here it gets no material and keeps its authored level without drawing
  // it.
  if (!m_IsMouth) {
    FindMaterial();
    SetWaterLevel(0);
  }
  m_Rotation = GetComponent<RotateOnDown>();
  m_Tip = Owner().Find("Tip");
}

void LiquidContainer::FindMaterial() {
  if (m_IsBloodBag) {
    m_Blood1 = LiquidAt(Owner(), "BloodPack_Down/PotWater");
    m_Blood2 = LiquidAt(Owner(), "BloodPack_Up/PotWater");
  } else {
    m_Material = LiquidAt(Owner(), "PotWater");
  }
}

void LiquidContainer::SetWaterLevel(float delta) {
  m_Value = Clamp01(m_Value + delta);
  // A plain container has the first material and a blood bag the other two; those that are null
  // are skipped, so one loop serves both kinds.
  for (Material* liquid : {m_Material.get(), m_Blood1.get(), m_Blood2.get()}) {
    if (liquid) liquid->alpha = m_Value;
  }
}

void LiquidContainer::SetColor(Color color) {
  for (Material* liquid : {m_Material.get(), m_Blood1.get(), m_Blood2.get()}) {
    if (liquid) liquid->color = color;
  }
}

std::optional<Color> LiquidContainer::GetColor() const {
  // `SetColor` paints both chambers alike, so reading the first is enough.
  const MaterialPtr& liquid = m_IsBloodBag ? m_Blood1 : m_Material;
  return liquid ? std::optional(liquid->color) : std::nullopt;
}

void LiquidContainer::OnContactEnter(Collider& other) {
  if (!m_Pressed || m_Entered) return;
  // A thing still in its dispenser cannot become a partner.
  if (const auto item = other.GetComponent<IDispensed>(); item && item->IsInDispenser()) return;
  if (const auto partner = other.GetComponent<LiquidContainer>()) {
    if (partner->m_Type == m_Type) m_Other = partner;
  } else if (other.GetComponent<WC_Sink>()) {
    // Being its own partner marks a tap. The distance check then measures only its own offset of
    // 0.1, which is under 0.6, so it passes.
    m_Other = this;
  }
  m_Entered = IsCloseEnough();
  m_OtherC = other;
  // Touching but too far away, or of the wrong kind: everything is cleared, and `OnContactStay`
  // tries again later.
  if (!m_Entered) Disengage();
}

void LiquidContainer::OnContactStay(Collider& other) {
  if (m_ColliderTimer.IsDue()) OnContactEnter(other);
}

void LiquidContainer::OnContactExit(Collider& other) {
  m_Timer = 0;
  if (!m_Entered) return;
  const bool is_container = static_cast<bool>(other.GetComponent<LiquidContainer>());
  if (m_Pressed && is_container) {
    RotateToClicked();
    // Has to happen before `Disengage`, which forgets whom to tell.
    if (m_Other) m_Other->EndPour();
    m_Distance = false;
  }
  // While held, the exit of any container or sink ends the link; otherwise only that of the
  // remembered collider does.
  if (m_OtherC == &other || (m_Pressed && (is_container || other.GetComponent<WC_Sink>()))) Disengage();
}

void LiquidContainer::Disengage() {
  m_Other = nullptr;
  m_OtherC = nullptr;
  m_Entered = false;
  m_ActionToDo.clear();
  PlayWaterSound(false);
}

void LiquidContainer::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  // With a `RotateOnDown` on the object, the turn on pressing is left to that component.
  if (!m_Rotation) RotateToClicked();
}

void LiquidContainer::ActionStay(Vec3 pointer) {
  Base::ActionStay(pointer);
  if (!m_Entered) return;
  if (!m_Other || !m_OtherC) return Disengage();
  if (!IsSpoutOverPartner()) return;
  // The time adds up only while the spout is over the partner. Straying pauses it, and leaving
  // contact or letting go sets it back to 0.
  if (m_Timer < kHesitation) {
    m_Timer += Time::Delta();
    return;
  }
  // An empty choice is tried again on the next call, so a tap that is turned on while the cup
  // waits under it is still noticed.
  if (m_ActionToDo.empty()) CheckWhatToDo();
  if (IsCloseEnough()) {
    PassColor();
    MoveLiquid();
  } else if (std::exchange(m_Distance, false)) {
    m_Other->EndPour();
    PlayWaterSound(false);
  }
}

void LiquidContainer::ActionUp(Vec3 pointer) {
  m_Timer = 0;
  m_ActionToDo.clear();
  if (m_Other) m_Other->EndPour();
  Base::ActionUp(pointer);
  PlayWaterSound(false);
  m_Distance = false;
  if (!m_Rotation) RotateToIdle();
}

bool LiquidContainer::IsCloseEnough() const {
  return m_Other && Distance2D(m_Other->Position(), Position() + Vec3(0, 0.1f, 0)) < kReach;
}

bool LiquidContainer::IsSpoutOverPartner() const {
  if (!m_Tip) return true;
  const Bounds opening = m_OtherC->WorldBounds();
  // The tip takes the collider's own depth, so only x and y decide whether it is over the opening.
  return opening.Contains(WithZ(m_Tip->Position(), opening.center.z));
}

// The first match wins: drinking, then taking, then giving. If both vessels are half full and all
// the flags allow it, the held one takes.
std::string LiquidContainer::ChooseAction() const {
  if (m_Other == this)
    return m_OtherC->GetComponent<WC_Sink>()->m_Water->IsPlaying() && m_Value < 1 && m_CanRecieveWater ? kFill
                                                                                                       : "";
  const LiquidContainer& other = *m_Other;
  if (m_Drinkable && m_Value > 0 && other.m_IsMouth) return kDrink;
  if (m_CanTakeWater && other.m_CanGiveWater && m_Value < 1 && other.m_Value > 0) return kTake;
  if (m_CanSpillWater && other.m_CanRecieveWater && m_Value > 0 && other.m_Value < 1) return kGive;
  return "";
}

void LiquidContainer::CheckWhatToDo() {
  m_ActionToDo = ChooseAction();
  if (m_ActionToDo.empty()) return;
  if (m_ActionToDo == kDrink) m_Other->StartPour();
  PlayWaterSound(true);
  // Under a tap the partner is the container itself, so there is no side to tilt towards.
  if (m_RotateToTarget && m_ActionToDo != kFill) RotateToTarget();
}

// Does nothing for a container without a visible liquid. Otherwise the colour goes the way the
// liquid does, and a giver without a colour leaves the taker's own unchanged.
void LiquidContainer::PassColor() {
  if (!GetColor()) return;
  if (m_ActionToDo == kTake) SetColor(m_Other->GetColor().value_or(*GetColor()));
  if (m_ActionToDo == kGive) m_Other->SetColor(*GetColor());
  if (m_ActionToDo == kFill) SetColor(kTapWater);
  // Tells every container on this object, itself included, even when no action was chosen;
  // `DripLiquid` colours its drops this way.
  for (const auto& container : GetComponents<LiquidContainer>()) container->OnLiquidColor(*GetColor());
}

// Each branch returns while liquid still moves. Once it cannot, the code falls through to silence
// the water and turn the container upright. The action stays set, so this ending repeats on each
// call until the partner is left.
void LiquidContainer::MoveLiquid() {
  if (m_ActionToDo.empty()) return;
  if (m_ActionToDo == kFill) return m_Value < 1 ? SetWaterLevel(Time::Delta()) : PlayWaterSound(false);
  if (m_ActionToDo == kDrink) {
    // Drinking lowers only this container's level; the mouth's own level is not touched.
    if (m_Value > 0) return SetWaterLevel(-Time::Delta());
    m_Other->EndPour();
  } else if (m_ActionToDo == kTake ? Pour(*m_Other, *this) : Pour(*this, *m_Other)) {
    return;
  }
  PlayWaterSound(false);
  if (m_RotateToTarget) TurnTo({});
}

void LiquidContainer::PlayWaterSound(bool on) {
  // `m_Source` doubles as the playing flag: it is emptied as the sound is destroyed, so stopping
  // twice finds nothing and starting twice makes one sound.
  if (!on) return Destroy(std::exchange(m_Source, nullptr));
  if (!m_Source) m_Source = SoundManager::Instance()->CreateAudioShot(CustomSoundType::Water);
}

Vec3 LiquidContainer::RestRotation() const {
  const Handle<Snapper> snapper = GetComponent<Snapper>();
  // In a holder it stands at 0 degrees; elsewhere it rests at `m_GroundRotation`, so a value of 90
  // lays it on its side.
  return {0, 0, snapper && snapper->m_Parent ? 0 : m_GroundRotation};
}

void LiquidContainer::RotateToIdle() {
  const Handle<MountRefactor> mount = GetComponent<MountRefactor>();
  // A turn that ran on would twist it in the hand.
  if (mount && mount->m_IsMounted) return DestroyImmediate(GetComponent<TweenRotation>());
  TurnTo(RestRotation());
}

void LiquidContainer::RotateToClicked() {
  if (!m_Rotation) return TurnTo({});
  TweenRotation::Begin(Owner(), 0.1f, m_Rotation->m_Rotation);
}

void LiquidContainer::RotateToTarget() {
  TurnTo({0, 0, m_Other->Position().x > Position().x ? -kTilt : kTilt});
}

void LiquidContainer::TurnTo(Vec3 degrees) {
  const Handle<TweenRotation> turn = GetComponent<TweenRotation>();
  // `MoveLiquid` can ask for the same turn on every call, and restarting it each time would keep
  // it from finishing.
  const bool on_its_way = turn && turn->IsEnabled() && turn->to == degrees;
  if (!on_its_way) TweenRotation::Begin(Owner(), 0.2f, degrees);
}

}  // namespace game
