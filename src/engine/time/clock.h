#pragma once

#include <cstdint>

#include "engine/base/app_wide.h"

namespace engine {

/// The app's clocks, in seconds. They move only when a frame is stepped and by as much as it is told, so a
/// test's time is as good as the wall clock's.
struct Clocks {
  static constexpr int kFrameRate = 50;
  static constexpr double kFrameTime = 1.0 / kFrameRate;
  static constexpr double kFixedStep = 1.0 / 50;
  /// A longer stall counts as this much on all clocks but the real one.
  static constexpr double kLongestFrame = 0.1;
  /// Sums of steps miss round times by rounding errors; this much early counts as on time.
  static constexpr double kTolerance = 1e-5;

  double game = 0, unscaled = 0, fixed = 0, real = 0;
  float delta = 0, unscaled_delta = 0;
  float scale = 1;
  int64_t frame = 0;
  bool in_fixed_step = false;

  void BeginFrame(double elapsed);
  /// Advances the fixed clock by one step if it has fallen that far behind the game's.
  bool TakeFixedStep();
};

namespace Time {

/// Game time at the start of this frame.
inline float Now() {
  return static_cast<float>(AppWide<Clocks>().game);
}
inline float Unscaled() {
  return static_cast<float>(AppWide<Clocks>().unscaled);
}
inline float Fixed() {
  return static_cast<float>(AppWide<Clocks>().fixed);
}
/// Time since start-up, stalls and pauses included.
inline float Real() {
  return static_cast<float>(AppWide<Clocks>().real);
}

inline float FixedDelta() {
  return static_cast<float>(Clocks::kFixedStep);
}
/// The game time that this frame covers; during a fixed step, that step's.
inline float Delta() {
  return AppWide<Clocks>().in_fixed_step ? FixedDelta() : AppWide<Clocks>().delta;
}
inline float UnscaledDelta() {
  return AppWide<Clocks>().unscaled_delta;
}

inline int64_t FrameCount() {
  return AppWide<Clocks>().frame;
}

}  // namespace Time
}  // namespace engine
