#pragma once

#include <chrono>

namespace app {

/// Keeps the frames as far apart as the engine's target frame rate asks. A frame that is on time stands for
/// exactly that long, so that at 50 a second it holds exactly one fixed step however the sleep jitters; a
/// late one stands for all the time that passed, and is not made up for.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  struct Frame {
    Clock::time_point begins;
    double seconds;
  };

  explicit FramePacer(Clock::time_point now) : last_(now) {}

  Frame Next(Clock::time_point now);

 private:
  Clock::time_point last_;
};

}  // namespace app
