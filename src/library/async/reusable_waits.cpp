/*
 * Makes waits that can be awaited again and again: a flag shared between checks tells whether a
 * wait is under way, and the first check after a finished one takes a new finish time.
 */
#include "library/async/reusable_waits.h"

#include <memory>

#include "engine/time/clock.h"

namespace library {
namespace {

Wait WaitOnClock(double Clocks::*clock, float seconds) {
  // Shared by the two closures below: 2 seconds armed at 10 store 12 for the later checks.
  const auto finish_time = std::make_shared<double>();
  return ReusableYieldInstruction(
      [=] { *finish_time = AppWide<Clocks>().*clock + seconds; },
      [=] { return AppWide<Clocks>().*clock < *finish_time - Clocks::kTolerance; });
}

}  // namespace

Wait ReusableYieldInstruction(std::function<void()> init, std::function<bool()> keep_waiting) {
  return Until(
      [init = std::move(init), keep_waiting = std::move(keep_waiting), armed = std::make_shared<bool>()] {
        if (!*armed) init();
        *armed = keep_waiting();
        return !*armed;
      });
}

Wait WaitForSecondsRealtimeReusable(float seconds) {
  return WaitOnClock(&Clocks::real, seconds);
}

Wait WaitForSecondsUnscaled(float seconds) {
  return WaitOnClock(&Clocks::unscaled, seconds);
}

}  // namespace library
