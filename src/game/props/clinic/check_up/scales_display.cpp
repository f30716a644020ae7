/*
 * Moves the number on show to a target, either step by step in a routine or through `m_TextTween`,
 * and keeps the target and the callback so that `OnActivated` can finish the count at once.
 */
#include "game/props/clinic/check_up/scales_display.h"

#include <fmt/format.h>

#include "engine/text/world_text.h"

namespace game {

DEFINE_TYPE(ScalesDisplay) {
  FIELD(m_CurrentValue);
  FIELD(m_ChangeSpeed);
  FIELD(m_UseTween);
  FIELD(m_TextTween);
}

void ScalesDisplay::OnActivated() {
  std::exchange(started_, {})();
  Show(target_);
}

void ScalesDisplay::CountTo(float target, Callback started) {
  StopAllRoutines();
  // `AnimateNumbers` sets `m_CurrentValue` to the target as soon as the tween starts, so the
  // number really on show has to come from the tween: 25, say, on the way to 60.
  if (m_UseTween) Show(m_TextTween->Value());
  target_ = target;
  // Runs the callback of the count being cut short, after the new one has taken its place, so that
  // neither runs twice. It is often empty, so `Callback` has to allow an empty call.
  std::exchange(started_, std::move(started))();
  if (IsActiveAndEnabled()) StartRoutine(AnimateNumbers(target));
}

Routine ScalesDisplay::AnimateNumbers(float target) {
  constexpr float kSettlingTime = 0.4f;
  co_await Seconds(kSettlingTime);
  std::exchange(started_, {})();

  if (m_UseTween) {
    m_TextTween->PlayTo(target);
    m_CurrentValue = target;
  }
  // From 0 to 60 at the default speed takes 6 seconds. With the tween the two values are already
  // equal, and the loop is skipped.
  while (m_CurrentValue != target) {
    Show(MoveTowards(m_CurrentValue, target, m_ChangeSpeed * Time::Delta()));
    co_await NextFrame();
  }
}

void ScalesDisplay::Show(float value) {
  m_CurrentValue = value;
  if (!m_UseTween) return GetComponent<WorldText>()->SetText(fmt::format("{:.2f}", value));
  m_TextTween->SetEnabled(false);
  m_TextTween->SetValue(value);
}

}  // namespace game
