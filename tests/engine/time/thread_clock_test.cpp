/*
 * Checks that ThreadClock follows the work of the calling thread rather than the passing of time.
 */
#include "engine/time/thread_clock.h"

#include <gmock/gmock.h>

#include <thread>

namespace engine {
namespace {

using std::chrono::milliseconds;

TEST(ThreadClock, CountsWorkButNotSleep) {
  const auto before_sleep = ThreadClock::now();
  std::this_thread::sleep_for(milliseconds(60));
  EXPECT_LT(ThreadClock::now() - before_sleep, milliseconds(20));

  const auto before_work = ThreadClock::now();
  const auto until = std::chrono::steady_clock::now() + milliseconds(20);
  while (std::chrono::steady_clock::now() < until) {
  }
  // Only some growth is asked for, since the thread may not run for all of the 20 ms.
  EXPECT_GT(ThreadClock::now() - before_work, ThreadClock::duration::zero());
}

}  // namespace
}  // namespace engine
