/*
 * Measures delays, repeating chains and progress intervals against the stepped engine clock. Tests
 * schedule work, step frames of 0.02 s and compare the recorded frames, call counts or progress. A
 * chain can be ended by its action's result or by Dispose, and its final state tells which:
 * Finished or Stopped.
 */
#include <gmock/gmock.h>

#include "library/async/async.h"
#include "library/async/coroutine_interval.h"
#include "tests/library/async/frames.h"

namespace library {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FloatNear;
using tests::StepFrames;

TEST(Delays, FollowTheirOwnClock) {
  AppWide<Clocks>().scale = 0.5f;
  std::map<TimeScale, int64_t> frames;
  for (const auto& entry : Enumerators<TimeScale>()) {
    const auto scale = static_cast<TimeScale>(entry.value);
    ASync::WithDelayFuture(0.1f, {}, scale).Subscribe([&, scale] { frames[scale] = Time::FrameCount(); });
  }
  StepFrames(12);
  // 0.1 s is 5 steps on the real and unscaled clocks; at half speed the scaled and fixed clocks
  // need 10.
  EXPECT_EQ(frames, (std::map<TimeScale, int64_t>{{TimeScale::Realtime, 5},
                                                  {TimeScale::Scaled, 10},
                                                  {TimeScale::FixedTime, 10},
                                                  {TimeScale::UnscaledTime, 5}}));
  EXPECT_THROW(TimeScaleExts::Now(static_cast<TimeScale>(4)), std::out_of_range);
}

TEST(Delays, OfNoTimeWaitOnlyOnTheGameContextItself) {
  const auto nothing = [] {};
  EXPECT_TRUE(TimeContextU::playMode().After(0s, nothing).IsRunning());
  // With an empty behaviour, a zero delay acts in the call itself instead of waiting.
  EXPECT_TRUE(TimeContextU::playMode().WithBehaviour({}).After(0s, nothing).IsFinished());
}

TEST(Repetitions, GoOnUntilTheActionEndsThem) {
  std::vector<int64_t> frames;
  const ICoroutine chain = TimeContextU::Default().Every([] { return 40ms; },
                                                         [&] {
                                                           frames.push_back(Time::FrameCount());
                                                           return frames.size() < 3;
                                                         });
  StepFrames(10);
  // The third call returned false and ended the chain at frame 6, so Dispose leaves it Finished
  // and the handler added afterwards is not called.
  chain.Dispose();
  chain.OnFinish([] { FAIL(); });
  EXPECT_THAT(frames, ElementsAre(2, 4, 6));
  EXPECT_EQ(chain.state(), CoroutineState::Finished);
}

TEST(Repetitions, StayStoppedWhenDisposedFromInside) {
  for (const Option<TimeSpan> next : {Option<TimeSpan>(), Some<TimeSpan>(20ms)}) {
    int calls = 0;
    ICoroutine chain;
    // The returned delay, even 20 ms, does not revive a chain disposed in the same call.
    chain = TimeContextU::realTime().Every(20ms, [&] { return ++calls, chain.Dispose(), next; });
    StepFrames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(chain.state(), CoroutineState::Stopped);
  }
}

TEST(Repetitions, OfNoTimeRunOnceAFrameAndCanBeStopped) {
  for (const int frames : {0, 3}) {
    int calls = 0;
    // 100 us is treated as no wait: one call is made at the start and one per step, so 3 steps
    // give 4.
    const ICoroutine chain = TimeContextU::realTime().EveryForever([] { return 100us; }, [&] { ++calls; });
    StepFrames(frames);
    chain.Dispose();
    StepFrames(3);
    EXPECT_EQ(calls, frames + 1);
  }
}

std::vector<float> ProgressOver(const CoroutineInterval& interval) {
  std::vector<float> progress;
  for (const float turn : interval) {
    progress.push_back(turn);
    StepFrames(1);
  }
  return progress;
}

TEST(Intervals, ReportProgressAndEndOnOneIfAsked) {
  const auto near = [](float value) { return FloatNear(value, 1e-4f); };
  // At 20 ms a step, 50 ms gives 0, 0.4 and 0.8; the next reading would be 1.2 and is replaced by
  // 1.
  EXPECT_THAT(ProgressOver(CoroutineInterval(50ms)), ElementsAre(0, near(0.4f), near(0.8f), 1));
  EXPECT_THAT(ProgressOver(CoroutineInterval(50ms, TimeScale::Scaled, false)),
              ElementsAre(0, near(0.4f), near(0.8f)));
  EXPECT_THAT(ProgressOver(CoroutineInterval(0s)), ElementsAre(0));
}

}  // namespace
}  // namespace library
