/*
 * Measures real time between calls in whole milliseconds, carrying the rounding remainder forward.
 */
#include "game/world/tweens/ignore_time_scale.h"

namespace game {

void IgnoreTimeScale::OnActivated() {
  mTimeStarted = true;
  mTimeDelta = 0;
  mTimeStart = AppWide<Clocks>().real;
}

float IgnoreTimeScale::UpdateRealTimeDelta() {
  mRt = AppWide<Clocks>().real;
  if (std::exchange(mTimeStarted, true)) mActual += std::max(0.0, mRt - mTimeStart);
  mTimeStart = mRt;
  const double whole_milliseconds = std::nearbyint(mActual * 1000) / 1000;
  // After 16.4 ms, 0.016 is returned and 0.0004 kept; time beyond the one-second cap is dropped.
  mActual -= whole_milliseconds;
  return mTimeDelta = static_cast<float>(std::min(whole_milliseconds, 1.0));
}

}  // namespace game
