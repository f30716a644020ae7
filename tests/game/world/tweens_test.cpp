/*
 * Runs tweens on one object and checks where it ends up and how often callbacks fire. Begin reuses
 * a tween already on the object, so several tests start a second run over the first and look at
 * what carries over.
 */
#include "engine/text/world_text.h"
#include "game/world/scenery/movers.h"
#include "game/world/tweens/display_tweens.h"
#include "game/world/tweens/pose_tweens.h"
#include "tests/support/scene_test.h"

namespace game {
namespace {

using enum UITweener::Method;

class GameTweensTest : public tests::SceneTest {
 protected:
  // The callback is tied to the object, and lapses if that is destroyed.
  Callback Count() {
    return {object, [this] { ++calls; }};
  }
  float X() const { return object->Position().x; }

  Handle<SceneObject> object = Make("{}");
  int calls = 0;
};

TEST_F(GameTweensTest, EasingsPassThroughTheirKnownPoints) {
  const auto tween = TweenLocalPosition::Begin(object, 1, {1, 0, 0});
  // Sampled at a quarter of the way: EaseIn gives 1 - cos(22.5°) = 0.0761, and steeper squares it
  // to 0.0058.
  for (const auto& [method, steeper, value] : {std::tuple(Linear, false, 0.25f),
                                               {EaseIn, false, 0.0761f},
                                               {EaseIn, true, 0.0058f},
                                               {EaseOut, false, 0.3827f},
                                               {EaseOut, true, 0.6189f},
                                               {EaseInOut, false, 0.0908f},
                                               {EaseInOut, true, 0.0165f},
                                               {BounceIn, false, 0.4727f},
                                               {BounceOut, false, 0.0273f}}) {
    tween->method = method;
    tween->steeperCurves = steeper;
    tween->Sample(0.25f, false);
    EXPECT_NEAR(X(), value, 1e-3) << EnumName(method) << steeper;
  }
}

TEST_F(GameTweensTest, BeginTakesOverARunButKeepsItsDelay) {
  TweenLocalPosition::Begin(object, 1, 0.5f, {}, {1, 0, 0}, Count(), Linear);
  Advance(1);
  const float half_way = X();
  EXPECT_NEAR(half_way, 0.5f, 0.05f);
  // The 0.5 s delay carries over, so nothing moves after 0.4 s. The first run's callback does not,
  // so the count stays at 0.
  const auto tween = TweenLocalPosition::Begin(object, 0.2f, {3, 0, 0});
  Advance(0.4f);
  EXPECT_EQ(X(), half_way);
  Advance(1);
  EXPECT_EQ(X(), 3);
  EXPECT_EQ(calls, 0);

  tween->onFinished = Count();
  // Playing backwards returns to where the second run began, and finishing there counts too.
  tween->Play(false);
  Advance(1);
  EXPECT_EQ(X(), half_way);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(tween->IsEnabled());
}

TEST_F(GameTweensTest, WithNoDurationAMoveIsSilentAndAScaleReportsNextFrame) {
  TweenPosition::Begin(object, 0, {2, 0, 0}, {}, Count(), Linear);
  EXPECT_EQ(X(), 2);
  TweenScale::Begin(object, 0, Vec3(3), Count());
  Step();
  EXPECT_EQ(object->LocalScale(), Vec3(3));
  // The one call is the scale's; the move was given a callback as well but does not use it.
  EXPECT_EQ(calls, 1);
}

TEST_F(GameTweensTest, ASelfRemovingTweenThatIsRestartedRunsAgain) {
  // Runs as the first tween finishes and is about to remove itself. The restart must cancel that
  // removal, and the second run then removes the tween.
  const auto again = [this] { TweenPositionX::Begin(object, 0.1f, 1, 2, Linear, Count()); };
  TweenPositionX::Begin(object, 0.1f, 0, 1, Linear, {object, again});
  Advance(0.5f);
  EXPECT_EQ(X(), 2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(object->GetComponent<TweenPositionX>());
}

TEST_F(GameTweensTest, ACallbackLapsesWithItsMaker) {
  const auto maker = Make("{}");
  TweenScale::Begin(object, 0.1f, Vec3(2), {maker, [this] { ++calls; }});
  DestroyImmediate(maker);
  Advance(0.2f);
  EXPECT_EQ(calls, 0);
}

TEST_F(GameTweensTest, AStallCountsAsOneSecondAndPingPongTurnsRound) {
  object = Make("{WorldText: {}, TweenTextNumber: {to: 100, duration: 2, style: PingPong, m_Postfix: kg}}");
  for (const char* shown : {"50kg", "100kg", "50kg"}) {
    // Three seconds pass but 1 is counted, half of the 2 s duration: 50, then 100, then back to
    // 50.
    Engine::Step(3);
    EXPECT_EQ(object->GetComponent<WorldText>()->GetText(), shown);
  }
}

TEST_F(GameTweensTest, AWandererNeedsTwoPlaces) {
  object = Make("{TweenLocalPosition: {}, RandomLocalTween: {m_Positions: [[5, 0]]}}");
  Step(3);
  EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
  EXPECT_EQ(X(), 0);

  object = Make("{TweenLocalPosition: {}, RandomLocalTween: {m_Positions: [[5, 0], [7, 0]]}}");
  Step(2);
  const float first = X();
  Step();
  // The wanderer never picks the place it is at, so two successive stops are 5 and 7 in either
  // order.
  EXPECT_EQ(first + X(), 12);
}

}  // namespace
}  // namespace game
