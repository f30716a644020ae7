/*
 * Runs coroutines, delays and task-to-future bridges on a stepped engine and checks when their
 * effects land. A test starts work through ASync, moves time with StepFrames or Engine::Step, then
 * reads what the callbacks recorded. Expected frames rest on a default step of 0.02 s. Some work
 * already runs inside the starting call, so several checks come before stepping.
 */
#include "library/async/async.h"

#include <gmock/gmock.h>

#include "library/async/future_tasks.h"
#include "library/reactive/object_dispose_tracker.h"
#include "tests/library/async/frames.h"
#include "tests/support/log_capture.h"

namespace library {
namespace {

using testing::ElementsAre;
using tests::StepFrames;

TEST(AsyncHost, TurnsTheLifeCycleIntoStreamsUntilItIsDestroyed) {
  const auto host = ASync::behaviour();
  const DisposableTracker tracker;
  std::string seen;
  ASync::onLateUpdate().Subscribe(tracker, [&] { seen += "late "; });
  ASync::onUpdate().Subscribe(tracker, [&] { seen += "frame "; });
  ASync::onAppPause().Subscribe(tracker, [&](bool paused) { seen += paused ? "paused " : "resumed "; });
  ASync::hasFocus().Subscribe(tracker, [&](bool focused) { seen += focused ? "in " : "out "; });
  ASync::onAppQuit().Subscribe(tracker, [&] { seen += "quit"; });
  StepFrames(1);
  Engine::SetFocused(false);
  Engine::SetPaused(true);
  Engine::SetPaused(false);
  Engine::AnnounceQuit();
  EXPECT_EQ(ASync::behaviour(), host);

  // A new request still yields a live host, but the old subscriptions do not move over to it: the
  // next step adds nothing to seen.
  DestroyImmediate(host->Owner());
  EXPECT_TRUE(ASync::behaviour());
  StepFrames(1);
  EXPECT_EQ(seen, "in frame late out paused resumed quit");
  tracker.Dispose();
}

TEST(AsyncHost, StartsNothingWhileNotPlaying) {
  tests::LogCapture log;
  Engine::SetPlaying(false);
  EXPECT_TRUE(ASync::AfterXFrames(0, [] { FAIL(); }).IsRunning());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("ASync Helper should not be used in edit mode."));
}

TEST(Coroutines, RunOnTheFramesAskedFor) {
  std::vector<std::pair<char, int64_t>> calls;
  const auto note = [&](char name) { return [&, name] { calls.emplace_back(name, Time::FrameCount()); }; };
  const auto twice = [&](char name) {
    return [&, name, count = 0]() mutable { return note(name)(), ++count < 2; };
  };
  AppWide<Clocks>().scale = 0;
  EXPECT_EQ(ASync::AfterXFrames(0, note('a')).state(), CoroutineState::Finished);
  ASync::AfterXFrames(2, note('b'));
  ASync::NextFrame(note('c'));
  ASync::NextFrame(note('x')).Stop();
  ASync::EveryXSeconds(0.06f, twice('d'));
  ASync::EveryXSecondsWithDelay(0.08f, twice('e'));
  ASync::EveryXSeconds(0, twice('f'));
  StepFrames(20);
  std::string text;
  for (const auto& [name, frame] : calls) text += fmt::format("{}{} ", name, frame);
  // a runs inside its call. d runs at once and again after 0.06 s, or 3 steps; e waits its 0.08 s
  // first, giving 4 and 8. An interval of 0 still leaves a frame between f's runs, and x, stopped
  // before a step, leaves no entry.
  EXPECT_EQ(text, "a0 d0 f0 c1 f1 b2 d3 e4 e8 ");
}

TEST(Coroutines, AStopIsSeenAtTheNextStepOrInTheRunningOne) {
  const ICoroutine slow = ASync::EveryXSeconds(100, [] { return true; });
  slow.Stop();
  EXPECT_TRUE(slow.IsRunning());

  ICoroutine itself;
  // Returning true asks for another round, but the stop made just before it wins.
  itself = ASync::EveryFrame([&] { return itself.Stop(), true; });
  std::vector<bool> endings;
  const auto note = [&](bool finished) { endings.push_back(finished); };
  itself.OnFinish(note);
  itself.OnComplete(note).Unsubscribe();
  StepFrames(1);
  // Added after the end, this handler is called at once and gives the second false, the mark of a
  // stopped coroutine.
  itself.OnFinish(note);
  EXPECT_EQ(slow.state(), CoroutineState::Stopped);
  EXPECT_THAT(endings, ElementsAre(false, false));
}

// Takes both handles by value, so that the coroutine frame keeps its own copies across the
// co_await.
Routine CompleteAfter(ICoroutine other, IPromise<int64_t> promise) {
  co_await other.Finished();
  promise.Complete(Time::FrameCount());
}

TEST(Coroutines, NestWithoutLosingFramesAndCanWaitForEachOther) {
  const auto nothing = [] {};
  const ICoroutine nested = ASync::StartCoroutine(
      ASync::AfterThis(ASync::AfterThis(ASync::NextFrameEnumerator(nothing), nothing), nothing));
  const auto frame =
      ASync::StartCoroutine<int64_t>([&](auto promise) { return CompleteAfter(nested, promise); });
  // The AfterThis layers and the waiting routine must add no frame, so the result is 1. Three
  // steps let a late 2 or 3 show.
  StepFrames(3);
  EXPECT_EQ(frame.CurrentValue(), Some<int64_t>(1));
}

TEST(Coroutines, StayRunningWhenTheHostGoesOrTheyThrow) {
  tests::LogCapture log;
  const Handle<SceneObject> object = SceneObject::Create("Host");
  const ICoroutine orphan = ASync::NextFrame(object, [] { FAIL(); });
  const ICoroutine failing = ASync::NextFrame([] { throw std::runtime_error("broke"); });
  DestroyImmediate(object);
  StepFrames(2);
  // Neither losing the host nor throwing changes the state, so a coroutine that reports running
  // may have no more work to come.
  EXPECT_TRUE(orphan.IsRunning() && failing.IsRunning());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("broke"));
}

TEST(Coroutines, RepetitionsBecomeAStreamThatTheTrackerStops) {
  const DisposableTracker tracker;
  const auto [stream, routine] =
      ASync::EveryXObservable(tracker, [](auto work) { return ASync::EveryFrame(work); });
  int events = 0;
  // Uses the host's tracker, not the local one, so the count can stay at 2 only if disposing the
  // local tracker stops the routine itself.
  stream.Subscribe(AsDisposableTracker(*ASync::behaviour()), [&] { ++events; });
  StepFrames(2);
  tracker.Dispose();
  StepFrames(2);
  EXPECT_EQ(events, 2);
  EXPECT_EQ(routine.state(), CoroutineState::Stopped);
}

TEST(Coroutines, AFixedDelayActsOnceAndNeverAfterItsCancel) {
  const Handle<SceneObject> object = SceneObject::Create("Timer");
  int runs = 0;
  ASync::WithDelayFixedUpdate(*object, 0, [&] { runs += 10; });
  const auto cancel_done = ASync::WithDelayFixedUpdate(*object, 0.04f, [&] { ++runs; });
  ASync::WithDelayFixedUpdate(*object, 0.02f, [] { FAIL(); })();
  EXPECT_EQ(runs, 10);
  // One step of 0.1 s covers the 0.04 s delay more than twice, yet runs rises by 1. Cancelling
  // afterwards changes nothing, and no helper component stays on the object.
  Engine::Step(0.1);
  cancel_done();
  EXPECT_EQ(runs, 11);
  EXPECT_EQ(object->ComponentCount(), 0);
}

TEST(Coroutines, SpreadACollectionOverWaits) {
  // The digits are the frames, from the start, on which a, b, c and d are handled. Two waits split
  // them into a, bc, d; 0 still waits once after a; 9 exceeds the gaps, so there is one wait
  // between neighbours.
  for (const auto& [waits, expected] : {std::pair(2, "0112"), {0, "0111"}, {9, "0123"}}) {
    const int64_t start = Time::FrameCount();
    std::string frames;
    const auto note = [&](char, int) { frames += std::to_string(Time::FrameCount() - start); };
    ASync::StartCoroutine(ASync::OverNYieldInstructions(std::string("abcd"), waits, note));
    StepFrames(5);
    EXPECT_EQ(frames, expected);
  }
}

TEST(Coroutines, ASequenceStartsEachStepWhenTheLastHasCompleted) {
  const std::vector<Future<int>> steps(3);
  const auto latest = ASync::InAsyncSeq(steps, std::identity());
  // Step 1 is complete early but has no effect until step 0 is. Then latest passes on to 20, with
  // step 2 still pending.
  steps[1].Complete(20);
  EXPECT_EQ(latest.value(), None);
  steps[0].Complete(10);
  EXPECT_EQ(latest.value(), Some(20));
}

Task<int> Doubled(Future<int> future) {
  const int value = co_await future;
  co_return value * 2;
}

TEST(FutureTasks, ATaskSeesTheCompletionWhenTheNextFrameStarts) {
  const Future<int> future;
  const IFuture<int> doubled = ToFuture(Doubled(future));
  StepFrames(2);
  future.Complete(4);
  // Completing the future does not resume the task on the spot. A future complete beforehand, as
  // in the last check, needs no step.
  EXPECT_FALSE(doubled.isCompleted());
  StepFrames(1);
  EXPECT_EQ(doubled.CurrentValue(), Some(8));
  EXPECT_TRUE(ToFuture(Doubled(future)).isCompleted());
}

TEST(FutureTasks, ATimeLimitMustBeExceeded) {
  const Future<int> last_moment;
  const auto limited = ToAsyncTask(IFuture<int>(), 2), unlimited = ToAsyncTask(IFuture<int>(), 0);
  const auto saved = ToAsyncTask(last_moment, 2);
  StepFrames(100);
  EXPECT_FALSE(limited.IsDone());
  // 100 steps only reach the 2 s limit. The next one exceeds it, but a value that arrived before
  // that step still wins. A limit of 0 means no limit.
  last_moment.Complete(1);
  StepFrames(1);
  EXPECT_EQ(limited.Result(), None);
  EXPECT_EQ(saved.Result(), Some(1));
  EXPECT_FALSE(unlimited.IsDone());
}

TEST(FutureTasks, AFailedTaskIsLoggedAndLeavesItsFuturePending) {
  tests::LogCapture log;
  const TaskSource<> source;
  const IFuture<Unit> future = ToFuture(source.GetTask());
  source.Fail(std::make_exception_ptr(std::runtime_error("broke")));
  EXPECT_FALSE(future.isCompleted());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("broke"));
}

}  // namespace
}  // namespace library
