/*
 * Turns presses, taps and releases into visible changes: a sprite swapped or shown, an object
 * shown or hidden, a tween played. Timed changes are undone later, by `Invoke` in the tap classes
 * and by a routine in `ToggleObjectActive`, which counts the undoings still due so that it can
 * settle them if it is deactivated first. The lamp, the tween and the toggled object each keep
 * their state in a flag that is flipped before it is applied.
 */
#include "game/props/clinic/behaviours/switches.h"

namespace game {

DEFINE_TYPE(EnableSpriteRenderer) {}

void EnableSpriteRenderer::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  GetComponent<SpriteRenderer>()->SetEnabled(true);
}

DEFINE_TYPE(EnableSpriteOnClick) {}

DEFINE_TYPE(SwitchSpriteOnClick) {
  FIELD(m_IdleSprite);
  FIELD(m_ClickedSprite);
  FIELD(m_DeactivateTime);
}

void SwitchSpriteOnClick::OnStart() {
  Base::OnStart();
  m_Renderer = GetComponent<SpriteRenderer>();
}

void SwitchSpriteOnClick::ActionClick(Vec3 pointer) {
  Base::ActionClick(pointer);
  // Drops the return left by an earlier tap, which would cut this one short. With
  // `m_DeactivateTime` 2 and taps at 0 and 1.5 seconds, the idle sprite is back at 3.5, not at 2.
  CancelInvoke();
  m_Renderer->SetSprite(m_ClickedSprite);
  if (m_DeactivateTime > 0) Invoke([this] { m_Renderer->SetSprite(m_IdleSprite); }, m_DeactivateTime);
}

DEFINE_TYPE(SwitchSpriteOnDown) {
  FIELD(m_Sprite);
}

void SwitchSpriteOnDown::OnStart() {
  Base::OnStart();
  m_Renderer = GetComponent<SpriteRenderer>();
  m_InitSprite = m_Renderer->GetSprite();
}

void SwitchSpriteOnDown::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  SetDownSprite();
}

void SwitchSpriteOnDown::ActionUp(Vec3 pointer) {
  if (!GetClosestEvent(GetComponent<InteractableObject>()->m_ExtraUpEvent, false, false)) SetInitSprite();
  Base::ActionUp(pointer);
}

void SwitchSpriteOnDown::SetInitSprite() {
  if (m_Renderer) m_Renderer->SetSprite(m_InitSprite);
}

DEFINE_TYPE(EnableObjectOnClick) {
  FIELD(m_Target);
  FIELD(m_DeactivateTime);
}

void EnableObjectOnClick::ActionClick(Vec3 pointer) {
  Base::ActionClick(pointer);
  if (!m_Target) return;
  // Hiding it first makes the target go through activation again, even when an earlier tap still
  // has it showing.
  m_Target->SetActive(false);
  CancelInvoke();
  m_Target->SetActive(true);
  const auto hide = [this] {
    if (m_Target) m_Target->SetActive(false);
  };
  if (m_DeactivateTime > 0) Invoke(hide, m_DeactivateTime);
}

DEFINE_TYPE(ToggleObjectActive) {
  FIELD(m_Object);
  FIELD(m_Active);
  FIELD(m_ToggleBack);
  FIELD(m_Delay);
}

void ToggleObjectActive::OnActivated() {
  if (!m_Object) return;
  if (m_Object->Name() == "OpenEyes") m_Active = false;
  if (m_Object->Name() == "ClosedEyes") m_Active = true;
  m_Object->SetActive(m_Active);
}

void ToggleObjectActive::OnObjectDeactivated() {
  // A routine that is still waiting owes one flip, and two flips cancel out, so only an odd count
  // needs one now: 3 pending call `Toggle` once, 2 not at all. The count is cleared as it is read,
  // so nothing is settled twice.
  if (std::exchange(pending_toggles_, 0) % 2 != 0) Toggle();
}

void ToggleObjectActive::ActionDown(Vec3 pointer) {
  Toggle();
  if (m_ToggleBack) StartRoutine(ToggleBack());
  Base::ActionDown(pointer);
}

void ToggleObjectActive::Toggle() {
  m_Active = !m_Active;
  if (m_Object) m_Object->SetActive(m_Active);
}

Routine ToggleObjectActive::ToggleBack() {
  // Counted before the wait and uncounted before the flip, so that the count holds just the flips
  // that have yet to happen.
  ++pending_toggles_;
  co_await Seconds(m_Delay);
  --pending_toggles_;
  Toggle();
}

DEFINE_TYPE(ToggleLamp) {
  FIELD(m_Target);
}

void ToggleLamp::ActionClick(Vec3 pointer) {
  Base::ActionClick(pointer);
  m_Enabled = !m_Enabled;
  m_Target->SetActive(m_Enabled);
  PlaySound(m_Enabled ? CustomSoundType::LightOn : CustomSoundType::LightOff);
}

DEFINE_TYPE(EnableTweenOnDown) {
  FIELD(m_Tween);
  FIELD(m_Toggle);
}

void EnableTweenOnDown::OnStart() {
  Base::OnStart();
  if (!m_Tween) m_Tween = GetComponent<UITweener>();
}

void EnableTweenOnDown::ActionDown(Vec3 pointer) {
  Base::ActionClick(pointer);
  m_Toggle = !m_Toggle;
  m_Tween->Play(m_Toggle);
}

}  // namespace game
