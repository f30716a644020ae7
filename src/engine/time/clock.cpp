/*
 * Advances the clocks by a frame, then lets the fixed clock catch up one step per call.
 */
#include "engine/time/clock.h"

#include <algorithm>

namespace engine {

void Clocks::BeginFrame(double elapsed) {
  const double step = std::min(elapsed, kLongestFrame);
  ++frame;
  real += elapsed;
  unscaled += step;
  game += step * scale;
  unscaled_delta = static_cast<float>(step);
  delta = static_cast<float>(step * scale);
}

bool Clocks::TakeFixedStep() {
  // With game at 0.1 and fixed at 0, five calls succeed and the sixth clears the flag.
  in_fixed_step = fixed + kFixedStep <= game + kTolerance;
  if (in_fixed_step) fixed += kFixedStep;
  return in_fixed_step;
}

}  // namespace engine
