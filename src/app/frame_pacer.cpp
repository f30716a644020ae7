/*
 * Works out when the next frame begins and how many seconds it stands for.
 */
#include "app/frame_pacer.h"

#include <utility>

#include "engine/engine.h"

namespace app {

FramePacer::Frame FramePacer::Next(Clock::time_point now) {
  using Seconds = std::chrono::duration<double>;
  const Seconds spacing(1.0 / engine::Engine::TargetFrameRate());
  const auto due = last_ + std::chrono::round<Clock::duration>(spacing);
  // At 50 a second, 12 ms after the last frame gives a beginning at 20 ms; 35 ms gives one at
  // once.
  const auto begins = std::max(now, due);
  return {begins, Seconds(begins - std::exchange(last_, begins)).count()};
}

}  // namespace app
