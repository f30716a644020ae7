/*
 * Plays managed tweens step by step and checks what a caller sees: the value, the start and end
 * callbacks, and whether the manager still plays. Counter() feeds the value and notes the events,
 * while Calling() runs an action of the test from inside a tween. One step is 0.02 s, so a tween
 * of 0.1 s is over within six steps. Managers are bound to a lifetime, here an object or a
 * tracker, and stop with it.
 */
#include "library/tween/tween_manager_runner.h"
#include "library/tween/tweener.h"
#include "tests/support/scene_test.h"

namespace library {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Loop = TweenManager::Loop;

class TweenManagerTest : public tests::SceneTest {
 protected:
  /// Takes `value` from 0 to 1, and notes starts and ends in `events`.
  TweenManagerPtr Counter(float seconds, Loop looping = {}, TweenTime time = TweenTime::OnUpdate) {
    auto manager =
        managed(TweenerFn::tweenFloat(0, 1, Eases::linear, seconds, [this](float v) { value = v; }), *owner,
                looping, time);
    manager->addOnStartCallback([this] { events += "start "; });
    manager->addOnEndCallback(
        [this](TweenCallback::Event event) { events += event.playingForwards ? "end " : "back "; });
    return manager;
  }
  TweenManagerPtr Calling(std::function<void(float)> action) {
    return managed(TweenerFn::tweenFloat(0, 1, Eases::linear, 1, std::move(action)), *owner);
  }

  Handle<SceneObject> owner = SceneObject::Create("Owner");
  // Outside 0 to 1, so that a value nobody has set stands out.
  float value = -1;
  std::string events;
};

TEST_F(TweenManagerTest, OneStepMayCrossSeveralPasses) {
  struct Case {
    Loop looping;
    float seconds, step, value;
    std::string events;
  };
  // The time is folded into the passes: 1.25 s with YoYo is 0.25 into the way back, so 0.75; 2.25
  // s of three passes is 0.25 into the third, with no end noted yet. A thousand passes of 0.001 s
  // in one step still note one start and one end.
  for (const Case& c :
       {Case{Loop::single(), 1, 1.2f, 1, "start end "}, Case{Loop::singleYoYo(), 1, 1.25f, 0.75f, "start "},
        Case{Loop::singleYoYo(), 1, 2, 0, "start back "}, Case{Loop::withTimes(3), 1, 2.25f, 0.25f, "start "},
        Case{Loop::forever(), 0.001f, 1, 1, "start end "}}) {
    SCOPED_TRACE(c.looping.ToString());
    Counter(c.seconds, c.looping)->update(c.step);
    EXPECT_FLOAT_EQ(value, c.value);
    EXPECT_EQ(std::exchange(events, ""), c.events);
  }
}

TEST_F(TweenManagerTest, PlaysToItsEndEitherWay) {
  const auto manager = Counter(0.1f);
  std::vector<bool> open;
  const auto subscription =
      manager->isNotZeroStateRx().Subscribe({}, [&](bool is_open) { open.push_back(is_open); });
  for (const bool forwards : {true, false}) {
    const IFuture<Unit> ended = PlayToEnd(*manager, forwards);
    // 0.08 s fall short of the 0.1 s; the two steps further down pass it. The value then equals
    // `forwards`, read as 1 or 0.
    Step(4);
    EXPECT_TRUE(manager->isPlayingRx().value());
    EXPECT_FALSE(ended.isCompleted());
    Step(2);
    EXPECT_TRUE(ended.isCompleted());
    EXPECT_FALSE(manager->isPlayingRx().value());
    EXPECT_EQ(value, forwards);
  }
  EXPECT_THAT(open, ElementsAre(false, true, false));
  subscription.Dispose();
}

TEST_F(TweenManagerTest, APopupClosedWhileItOpensDoesClose) {
  const auto manager = Counter(0.1f);
  IFuture<Unit> closed;
  // Starts the way back from inside the end of the way out, so finishing the first must not stop
  // the second.
  PlayToEnd(*manager).Subscribe([&] { closed = PlayToEnd(*manager, false); });
  Step(7);
  EXPECT_TRUE(manager->isPlaying());
  Step(6);
  EXPECT_TRUE(closed.isCompleted());
  EXPECT_EQ(events, "start end start back ");
  EXPECT_FALSE(manager->isPlaying());
}

TEST_F(TweenManagerTest, TheLastRequestInAPassDecides) {
  const auto later = Counter(1);
  std::function<void()> request;
  // Runs a request from inside the pass that also moves `later`. The exchange empties the request
  // before calling it, so it runs once.
  Calling([&](float) { request ? std::exchange(request, nullptr)() : void(); })->play();
  later->play();

  request = [&] { later->stop().resume(); };
  Step();
  EXPECT_FLOAT_EQ(value, 0.02f);
  request = [&] { later->resume().stopAndResetToStart(); };
  Step(2);
  EXPECT_EQ(value, 0);
  request = [&] { later->resume(); };
  // Resumed during the first step, it moves from the second on: 0.02, not 0.04.
  Step(2);
  EXPECT_FLOAT_EQ(value, 0.02f);
}

TEST_F(TweenManagerTest, AManagerThatThrowsIsStoppedAndOthersGoOn) {
  const auto at_once = Calling([](float) { throw std::runtime_error("broken"); });
  // Throws above 0, so play() succeeds and the failure comes in a later step, whereas at_once
  // already fails inside play().
  const auto later = Calling([](float v) { v > 0 ? throw std::runtime_error("broken") : void(); });
  EXPECT_FALSE(at_once->play().isPlaying());
  later->play();
  Counter(1)->play();
  Step(3);
  EXPECT_FALSE(later->isPlaying());
  EXPECT_FLOAT_EQ(value, 0.06f);
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(StartsWith("Error trying to apply state at"),
                          StartsWith("Tween stopped, because it threw an exception. Context:")));
}

TEST_F(TweenManagerTest, EndsSilentlyWithItsLifetimeOrTracker) {
  const DisposableTracker tracker;
  const auto tracked =
      managed(TweenCallback::forwards([] {}), tracker, Loop::forever(), TweenTime::OnUpdate, 1);
  const auto owned = Counter(0.1f);
  tracked->play();
  owned->play();
  Step();
  DestroyImmediate(owner);
  tracker.Dispose();
  // 0.2 s would be enough for the counter of 0.1 s to end, so the missing end note shows that it
  // was dropped, not finished.
  Step(10);
  EXPECT_FALSE(owned->isPlaying() || tracked->isPlaying());
  EXPECT_EQ(events, "start ");
}

TEST_F(TweenManagerTest, EachTimeHasItsClockAndALostRunnerIsReplaced) {
  AppWide<Clocks>().scale = 0.5f;
  for (const auto& [time, expected] : {std::pair(TweenTime::OnUpdate, 0.1f),
                                       {TweenTime::OnUpdateUnscaled, 0.2f},
                                       {TweenTime::OnLateUpdate, 0.1f},
                                       {TweenTime::OnLateUpdateUnscaled, 0.2f},
                                       {TweenTime::OnFixedUpdate, 0.1f}}) {
    Counter(1, {}, time)->play();
    // Ten steps are 0.2 s; the clocks that follow the scale of 0.5 see 0.1.
    Step(10);
    EXPECT_NEAR(value, expected, 1e-4) << EnumName(time);
    // The next round has to get a new runner, as play() finds none.
    DestroyImmediate(TweenManagerRunner::instance().Owner());
    EXPECT_FALSE(TweenManagerRunner::hasActiveInstance());
  }
}

}  // namespace
}  // namespace library
