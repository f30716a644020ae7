#pragma once

#include "engine/math/scalar.h"
#include "engine/time/clock.h"
#include "game/game.h"

namespace game {

/// Tells `OnContactStay` when to look again at what was turned down when the contact began. It is due for
/// every contact of a step, so that one that lasts cannot keep the others waiting.
class ContactRecheck {
 public:
  explicit ContactRecheck(float period) : period_(period) {}

  bool IsDue() {
    if (Time::Now() - last_ > period_) last_ = Time::Now();
    return last_ == Time::Now();
  }

 private:
  float period_;
  float last_ = -kInfinity;
};

}  // namespace game
