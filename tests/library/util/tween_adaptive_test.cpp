/*
 * Runs tweens on a bare object one frame at a time and compares each pose with a value worked out
 * by hand. The numbers rest on a frame of 0.02 s, so a motion of 0.08 s takes four steps.
 */
#include "library/util/tween_adaptive.h"

#include "tests/support/scene_test.h"

namespace library {
namespace {

using tests::IsNear;

class TweenAdaptiveTest : public tests::SceneTest {
 protected:
  Handle<SceneObject> object = SceneObject::Create("Panel");
  TweenAdaptive& tween = TweenAdaptive::Begin(*object);
};

TEST_F(TweenAdaptiveTest, WaitsThenMovesEvenlyAndFinishesAFrameAfterArriving) {
  std::string calls;
  tween.DelayUpdateFrames(2).Delay(0.03f).StartMethod([&] { calls += "start "; });
  tween.FinishMethod([&] { calls += "finish"; }).New<LocalPositionTA>().Set({4, 0, 0}, 0.08f).Next().Go();
  // Two frames of delay, then 0.03 s that fills two more. The surplus 0.01 s is not spent on the
  // motion, which starts at x = 1.
  Step(4);
  EXPECT_EQ(calls, "");
  for (const float x : {1, 2, 3, 4}) {
    Step();
    EXPECT_NEAR(object->LocalPosition().x, x, 1e-4);
  }
  EXPECT_EQ(calls, "start ");
  Step();
  EXPECT_EQ(calls, "start finish");
  EXPECT_FALSE(tween.IsEnabled());
}

TEST_F(TweenAdaptiveTest, SmoothingFollowsTheMotionLaw) {
  tween.New<PositionTA>().Set({100, 0, 0}, 0.1f).SmoothOut(0.5f).SmoothIn(250).Next().Go();
  Step();
  EXPECT_NEAR(object->Position().x, 100 * 0.2 * 0.5 * 0.5, 1e-3);
  Step();
  // The first frame ended at 5. This one covers 0.02 / 0.095 of the remaining 95, which is 20, and
  // ends at 25.
  EXPECT_NEAR(object->Position().x, 5 + 95 * 0.02 / 0.095, 1e-3);
}

TEST_F(TweenAdaptiveTest, AScaleIsMirroredAtOnceAndTheFinishMayStartAnotherRun) {
  object->SetLocalScale({-1, 1, 1});
  tween.FinishMethod([&] { tween.New<LocalScaleTA>().Set(Vec3(5), 0.1f).Next().Go(); });
  tween.New<LocalScaleTA>().Set(Vec3(2), 0.04f).Next().Go();
  Step();
  // Halfway from 1 to 2. Without the mirroring, halfway from -1 would be 0.5.
  EXPECT_THAT(object->LocalScale(), IsNear(Vec3(1.5f)));
  Advance(0.3f);
  EXPECT_EQ(object->LocalScale(), Vec3(5));
}

TEST_F(TweenAdaptiveTest, ATurnAboutSeveralAxesGoesTheShortWayAndTakesTheWholeTime) {
  object->SetLocalEuler({0, 0, 350});
  tween.New<LocalRotationTA>().Set({40, 20, 30}, 0.2f).Next().Go();
  Step(4);
  // The tween works from its starting pose, so this outside change is overwritten. At half time z
  // is 350 + 40 / 2 = 370, which is 10.
  object->SetLocalEuler({0, 0, 180});
  Step();
  EXPECT_THAT(object->LocalEuler(), IsNear(Vec3(20, 10, 10), 0.01f));
}

}  // namespace
}  // namespace library
