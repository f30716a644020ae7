#include "app/frame_pacer.h"

#include <utility>

#include "engine/time/clock.h"

namespace app {

FramePacer::Frame FramePacer::Next(Clock::time_point now) {
  using Seconds = std::chrono::duration<double>;
  const auto due = last_ + std::chrono::round<Clock::duration>(Seconds(engine::Clocks::kFrameTime));
  const auto begins = std::max(now, due);
  return {begins, Seconds(begins - std::exchange(last_, begins)).count()};
}

}  // namespace app
