/*
 * Reads the calling thread's processor time; readings compare only within the same thread.
 */
#include "engine/time/thread_clock.h"

#include <ctime>

namespace engine {

ThreadClock::time_point ThreadClock::now() {
  timespec spent{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
  return time_point(std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec));
}

}  // namespace engine
