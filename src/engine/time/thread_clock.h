#pragma once

#include <chrono>

namespace engine {

/// The processor time that the calling thread has used. Time spent waiting, or while other programs have
/// the processor, does not count, so work timed by it is timed alike on a quiet machine and a busy one.
struct ThreadClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<ThreadClock>;
  static constexpr bool is_steady = true;

  static time_point now();
};

}  // namespace engine
