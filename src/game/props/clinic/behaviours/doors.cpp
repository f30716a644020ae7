/*
 * Turns presses into open and shut states, and starts the matching tween and sound. Hinged doors
 * share one `ActionDown`, which flips `m_Open` before `SwitchInside` reads it to set the
 * colliders. The fridge also moves loose things out before its shelves are switched off. The other
 * doors keep a flag of their own and switch no colliders.
 */
#include "game/props/clinic/behaviours/doors.h"

#include "game/world/objects/custody.h"
#include "game/world/objects/gravity_object.h"
#include "library/functional/log.h"

namespace game {

namespace {

/// How long a door swings before it meets its frame.
constexpr float kBangDelay = 0.4f;

}  // namespace

void ShutWithoutTrapping(SceneObject& inside, const std::function<void()>& shut) {
  auto loose = inside.GetComponentsInChildren<GravityObject>();
  // What rests on a shelf stays there; only things held or in mid-fall are moved out.
  std::erase_if(loose, [](const auto& thing) { return !thing->m_Pressed && !thing->m_IsFalling; });
  // Each keeps its own floor, since the tap that shuts may be the release that a ride forces.
  for (const auto& thing : loose) thing->Owner().SetParent(FloorObject(thing->m_Floor()));
  shut();
  for (const auto& thing : loose) {
    // Held things are left to the hand that holds them. The rest began their fall while the
    // shelves could still catch them, so it is cancelled and begun anew after `shut`.
    if (!thing || !thing->m_IsFalling) continue;
    CancelFall(thing->Owner());
    thing->ApplyGravity(true);
  }
}

DEFINE_TYPE(HingedDoor) {
  FIELD(m_Open);
  FIELD(m_SoundOpen);
  FIELD(m_SoundClose);
  FIELD(m_Audio);
}

void HingedDoor::OnStart() {
  Base::OnStart();
  // A source set in the field wins over the door's own.
  if (!m_Audio) m_Audio = GetComponent<AudioSource>();
}

void HingedDoor::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  m_Open = !m_Open;
  SwitchInside();
  Swing()->Play(m_Open);
  m_Open ? PlayOn(m_Audio, m_SoundOpen) : PlayOn(m_Audio, m_SoundClose, kBangDelay);
}

DEFINE_TYPE(FridgeDoor) {
  FIELD(m_Collider);
  FIELD(m_RotateTween);
  FIELD(m_ShelfColliders);
}

void FridgeDoor::SwitchInside() {
  // Taking the offset as the middle of the box, the shut door covers x from -1.0 to 0.8 and the
  // open one from -1.9 to -1.0, so the two areas meet at the hinge and the inside is uncovered.
  m_Collider->SetOffset(m_Open ? Vec2(-1.45f, -0.5f) : Vec2(-0.1f, 0.04f));
  m_Collider->SetSize(m_Open ? Vec2(0.9f, 3.1f) : Vec2(1.8f, 2.8f));
  const auto switch_shelves = [this] {
    for (const auto& collider : m_ShelfColliders->GetComponentsInChildren<Collider>()) {
      if (collider) collider->SetEnabled(m_Open);
    }
  };
  // Opening can trap nothing, so the colliders are switched directly.
  m_Open ? switch_shelves() : ShutWithoutTrapping(*m_ShelfColliders, switch_shelves);
}

DEFINE_TYPE(ShelvesDoorTwoColl) {
  FIELD(m_Coll1);
  FIELD(m_Coll2);
}

void ShelvesDoorTwoColl::SwitchInside() {
  m_Coll1->SetEnabled(m_Open);
  m_Coll2->SetEnabled(m_Open);
}

DEFINE_TYPE(ShelvesDoubleDoor) {
  FIELD(m_Coll);
  FIELD(m_OtherDoor);
}

void ShelvesDoubleDoor::SwitchInside() {
  // With both wings open, shutting one leaves the collider on; shutting the second turns it off.
  m_Coll->SetEnabled(m_Open || m_OtherDoor->m_Open);
}

DEFINE_TYPE(ToggleDoors) {
  FIELD(m_OpenRotation);
  FIELD(m_IsOpened);
}

void ToggleDoors::OnStart() {
  Base::OnStart();
  m_OpenTween = GetComponent<TweenRotation>();
}

void ToggleDoors::ActionDown(Vec3 pointer) {
  m_IsOpened = !m_IsOpened;
  ToggleDoor(m_IsOpened);
  Base::ActionClick(pointer);
}

void ToggleDoors::ToggleDoor(bool opened) {
  // Here `opened` stands for the unturned pose. `m_IsOpened` starts true, so the first press makes
  // it false and turns the door from zero to `m_OpenRotation`; the next one brings it back.
  RunBetween(*m_OpenTween, Vec3(), m_OpenRotation, !opened);
  PlaySound(opened ? CustomSoundType::DoorsOpen : CustomSoundType::DoorsClose);
}

DEFINE_TYPE(GlassDoorSound) {
  FIELD(m_SoundOn);
  FIELD(m_SoundOff);
  FIELD(m_Toggle);
}

void GlassDoorSound::OnStart() {
  Base::OnStart();
  m_Audio = GetComponent<AudioSource>();
}

void GlassDoorSound::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  m_Toggle = !m_Toggle;
  if (!m_Audio) Log::Error("GlassDoorSound missing AudioSource component");
  PlayOn(m_Audio, m_Toggle ? m_SoundOn : m_SoundOff);
  const auto slide = GetComponent<UITweener>();
  // Without a tween the pane stays put, though `m_Toggle` has already changed.
  if (!slide) return Log::Error("GlassDoorSound missing UITweener component");
  slide->Play(m_Toggle);
}

DEFINE_TYPE(Shelf) {}

void Shelf::OnStart() {
  Base::OnStart();
  m_Tween = GetComponent<TweenLocalPosition>();
}

void Shelf::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  m_Opened = !m_Opened;
  // The new state picks the direction, so presses slide the board out and in by turns.
  m_Tween->Play(m_Opened);
}

}  // namespace game
