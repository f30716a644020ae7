/*
 * Checks routines, delayed calls and tasks against the frames and seconds that drive them. A
 * Worker component appends to its trace as its coroutines advance, and the tests step the engine
 * and compare that trace, the results or the logged errors. Routines end when their object is
 * deactivated; tasks and delayed calls last until the component is destroyed.
 */
#include "engine/time/task.h"
#include "tests/support/scene_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Notes how far its routines and tasks have come.
struct Worker : Component {
  Routine Count(int steps) {
    for (int step = 0; step < steps; ++step) {
      trace += std::to_string(step);
      co_await NextFrame();
    }
  }

  Routine Nest() {
    // With no steps this ends without waiting, so the next count still writes its "0" within the
    // starting call.
    co_await Count(0);
    co_await Count(2);
    trace += "n";
    co_await Seconds(0.1f);
    trace += "s";
    co_await EndOfFrame();
    trace += "e";
    co_await NextFixedStep();
    trace += "f";
    co_await Until([this] { return ready; });
    trace += "u";
  }

  // Reads a local and a member after the action, so both the coroutine's frame and the component
  // must outlast an action that stops or destroys them. The string is long enough to need heap
  // memory of its own.
  Routine Then(std::function<void()> action) {
    const std::string local(100, 'x');
    action();
    trace += local.substr(0, 1);
    co_await NextFrame();
    trace += "too far";
  }

  Task<int> Slowly(int value) {
    // The trace is read after the wait, so the component must still exist by then.
    co_await Seconds(0.1f);
    co_return value + static_cast<int>(trace.size());
  }

  std::string trace;
  bool ready = false;
};

class Coroutines : public tests::SceneTest {
 protected:
  Handle<Worker> worker = SceneObject::Create("Worker")->AddComponent<Worker>();
};

TEST_F(Coroutines, ARoutineStartsAtOnceAndWaitsExactly) {
  const RoutineHandle routine = worker->StartRoutine(worker->Nest());
  std::string timeline = worker->trace;
  for (int frame = 0; frame < 10; ++frame) {
    worker->trace = "|";
    worker->ready = frame == 9;
    Step();
    timeline += worker->trace;
  }
  // The 0.1 s wait starts in frame 2 and ends in frame 7, where the frame's end follows at once,
  // hence "se". The last wait holds until the tenth frame sets ready.
  EXPECT_EQ(timeline, "0|1|n|||||se|f||u");
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Coroutines, RoutinesDieWithDeactivationButDelayedCallsDoNot) {
  worker->StartRoutine(worker->Count(9));
  worker->Invoke([this] { worker->trace += "late"; }, 0.1f);
  worker->Invoke([] { ADD_FAILURE(); }, 0.1f, "Never");
  // Disabling the component alone does not stop the routine: the next step still writes "1".
  worker->SetEnabled(false);
  Step();
  worker->Owner().SetActive(false);
  worker->CancelInvoke("Never");
  Advance(0.2f);
  worker->Owner().SetActive(true);
  Step(2);
  EXPECT_EQ(worker->trace, "01late");

  worker->Invoke([] { ADD_FAILURE(); }, 0.1f);
  Destroy(worker);
  Advance(0.2f);
}

TEST_F(Coroutines, ARoutineMayEndItself) {
  const std::function<void()> stop = [this] { worker->StopAllRoutines(); };
  const std::function<void()> destroy = [this] { DestroyImmediate(worker->Owner()); };
  worker->StartRoutine(worker->Then(stop));
  Step();
  EXPECT_EQ(worker->trace, "x");
  worker->StartRoutine(worker->Then(destroy));
  Step(2);
}

TEST_F(Coroutines, AnErrorInANestedRoutineEndsItsCallerAndIsLogged) {
  // Without captures, all the coroutine needs is the parameter copied into its frame.
  const auto outer = [](Worker* self) -> Routine {
    // Calling the empty function throws inside the nested routine. The error passes through this
    // one but is logged once.
    co_await self->Then(nullptr);
    ADD_FAILURE();
  };
  EXPECT_FALSE(worker->StartRoutine(outer(worker.Get())).IsRunning());
  EXPECT_EQ(log.TakeErrors().size(), 1);
}

Task<int> Doubled(Task<int> task) {
  co_return 2 * co_await task;
}

TEST_F(Coroutines, TasksChainAndEndWithTheirComponent) {
  const Task<int> finishes = Doubled(worker->Slowly(21));
  worker->Owner().SetActive(false);
  Advance(0.1f);
  // The trace is empty, so this is 2 * (21 + 0).
  EXPECT_EQ(finishes.Result(), 42);

  const Task<int> orphaned = Doubled(worker->Slowly(1));
  Destroy(worker);
  Step(2);
  EXPECT_THROW(orphaned.Result(), Cancelled);
}

Task<> FailLater(CancellationToken token) {
  co_await Seconds(0.1f).OrCancel(token);
  throw std::runtime_error("late");
}

TEST_F(Coroutines, AnUncaughtErrorIsLoggedButACancellationIsNot) {
  const CancellationSource source;
  // An empty token cannot cancel, so this call throws after 0.1 s, while the next is cancelled
  // before its wait is over.
  FailLater({});
  FailLater(source.Token());
  source.Cancel();
  Advance(0.2f);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("late"));
}

TEST_F(Coroutines, TasksTimeOutAndThoseThatNeverEndGoWithTheApp) {
  const Task<bool> in_time = FinishesWithin(worker->Slowly(1), Seconds(1));
  // The source is gone after this line, so nothing can complete its task and only the timeout can
  // answer.
  const Task<bool> never = FinishesWithin(Doubled(TaskSource<int>().GetTask()), Seconds(1));
  Advance(0.5f);
  EXPECT_TRUE(in_time.Result());
  EXPECT_FALSE(never.IsDone());
  Advance(0.5f);
  EXPECT_FALSE(never.Result());
}

TEST_F(Coroutines, AStallIsCappedOnAllButTheRealClock) {
  Engine::Step(30);
  EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
  EXPECT_FLOAT_EQ(Time::Fixed(), 0.1f);
  EXPECT_FLOAT_EQ(Time::Real(), 30);
}

}  // namespace
}  // namespace engine
