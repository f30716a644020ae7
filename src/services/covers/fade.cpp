/*
 * Moves an alpha frame by frame after a wait, then runs the completion actions.
 */
#include "services/covers/fade.h"

#include <utility>

#include "engine/time/clock.h"

namespace services {

void Fade::Start(Direction direction, int frames_to_wait, Action on_complete) {
  direction_ = direction;
  frames_to_wait_ = frames_to_wait;
  on_complete_ = std::move(on_complete);
}

void Fade::Step(float speed, const std::function<void(float)>& show, const Action& on_faded_out) {
  if (direction_ == kIdle) return;
  if (frames_to_wait_ > 0) {
    --frames_to_wait_;
    return;
  }

  const bool fading_in = direction_ == kIn;
  // Tested before the move: with steps of 0.5 from 0, the third step shows 1.5, then sets alpha to
  // 1 and completes.
  const bool was_there = fading_in ? alpha >= 1 : alpha <= 0;
  alpha += Time::Delta() * static_cast<float>(direction_) * speed;
  show(alpha);
  if (!was_there) return;

  alpha = fading_in ? 1 : 0;
  direction_ = kIdle;
  if (!fading_in && on_faded_out) on_faded_out();
  // Emptied before the call, so the action can start another fade.
  if (const Action action = std::exchange(on_complete_, nullptr)) action();
}

}  // namespace services
