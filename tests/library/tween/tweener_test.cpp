/*
 * Checks the layer below the managers: eases, single tweeners, and timelines that turn a time into
 * moves of their elements. A timeline hands an element its previous and its new time, counted from
 * the element's own start. Relative tweens add differences, so the tests enter and leave them in
 * uneven steps. No runner is involved: time moves by update(), setTimePassed() or calls that jump
 * to one end.
 */
#include "library/tween/timeline.h"
#include "library/tween/tweeners.h"
#include "tests/support/scene_test.h"

namespace library {
namespace {

using namespace Eases;
using testing::ElementsAre;
using tests::IsNear;
using TweenerTest = tests::SceneTest;

TEST(Eases, RunFromZeroToOneThroughKnownValues) {
  struct Case {
    float (*ease)(float);
    float at_30, at_80;
  };
  // Values at 0.3 and 0.8, rounded to four decimals, hence the tolerance of 1e-4. For quadInOut, 2
  // * 0.09 = 0.18 and 1 - 2 * 0.04 = 0.92.
  const Case cases[] = {
      // clang-format off
      {quadIn, 0.0900, 0.6400}, {quadOut, 0.5100, 0.9600}, {quadInOut, 0.1800, 0.9200},
      {cubicIn, 0.0270, 0.5120}, {cubicOut, 0.6570, 0.9920}, {cubicInOut, 0.1080, 0.9680},
      {quartIn, 0.0081, 0.4096}, {quartOut, 0.7599, 0.9984}, {quartInOut, 0.0648, 0.9872},
      {quintIn, 0.0024, 0.3277}, {quintOut, 0.8319, 0.9997}, {quintInOut, 0.0389, 0.9949},
      {sineIn, 0.1090, 0.6910}, {sineOut, 0.4540, 0.9511}, {sineInOut, 0.2061, 0.9045},
      {circularIn, 0.0461, 0.4000}, {circularOut, 0.7141, 0.9798}, {circularInOut, 0.1000, 0.9583},
      {expoIn, 0.0078, 0.2500}, {expoOut, 0.8750, 0.9961}, {expoInOut, 0.0312, 0.9922},
      {elasticIn, -0.0012, -0.1469}, {elasticOut, 0.8765, 1.0032}, {elasticInOut, -0.0097, 0.9926},
      {backIn, -0.2157, 0.0418}, {backOut, 1.2233, 1.1096}, {backInOut, -0.1773, 1.1582},
      {bounceIn, 0.0833, 0.6975}, {bounceOut, 0.6806, 0.9122}, {bounceInOut, 0.0540, 0.8635},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    EXPECT_NEAR(c.ease(0), 0, 1e-5);
    EXPECT_NEAR(c.ease(0.3f), c.at_30, 1e-4);
    EXPECT_NEAR(c.ease(0.8f), c.at_80, 1e-4);
    EXPECT_NEAR(c.ease(1), 1, 1e-5);
    // The smallest float above 1, as rounding may produce. A circular ease must not take the root
    // of a negative number here, as NaN fails the check.
    EXPECT_NEAR(c.ease(std::nextafter(1.f, 2.f)), 1, 1e-3);
  }
}

TEST(Eases, APunchSwingsEverLessAndComesToRest) {
  const Ease ease = punch(10, 2);
  float time = 0;
  int swing = 0;
  for (const float target : {1.f, -1.f, 0.9f, -0.8f, 0.7f, -0.6f, 0.5f, -0.4f, 0.3f, 0.f}) {
    // The swings get longer, 1/55, 2/55 and so on up to 10/55, which add up to 1. The third
    // target, 0.9, is due at 6/55, and the tenth is the rest at 0.
    EXPECT_NEAR(ease(time += ++swing / 55.f), target, 1e-4);
  }
  EXPECT_EQ(ease(-1), 0);
  EXPECT_NEAR(punch(1, 0.5f)(2 / 3.f), 0.25f, 1e-5);
}

TEST_F(TweenerTest, ARelativeTweenAddsItsWholeWayHoweverItIsEntered) {
  const auto object = Make("position: [5, 0]");
  const auto timeline =
      TweenTimeline::single(TweenerFn::tweenPositionRelative(*object, {1, 0, 0}, circularOut, 1), 0.5f);
  // The updates of 0.4 s cut the tween at odd places, yet the differences must add up to one whole
  // way: 5 + 1 = 6.
  for (int step = 0; step < 5; ++step) timeline->update(0.4f);
  EXPECT_THAT(object->Position(), IsNear(Vec3(6, 0, 0)));
  timeline->resetAllElementsToStart();
  timeline->applyAtEnd();
  EXPECT_THAT(object->Position(), IsNear(Vec3(6, 0, 0)));
}

TEST_F(TweenerTest, ATweenOfNoLengthJumps) {
  const Ref<int> cell(0);
  const auto jump = TweenerFn::tweenValue(
      cell, TweenOps::tween(TweenOps::intRounded, 3, 7, false, linear, -1), std::plus());
  EXPECT_THAT(log.Lines(), ElementsAre("Got tween duration < 0, forcing to 0!"));
  // With no length, time 0 already counts as the end. Taken backwards, the same moment gives the
  // start again.
  jump->applyStateAt(0);
  EXPECT_EQ(cell.value(), 7);
  jump->setRelativeTimePassed({0, 0, false});
  EXPECT_EQ(cell.value(), 3);
  EXPECT_EQ(jump->tween.ToString(), "Tween[from 3 to 7 over 0s]");
  // A relative tween yields the change: back from 7 to 3 is -4.
  EXPECT_EQ(TweenOps::tween(TweenOps::float_, 3.f, 7.f, true, linear, 0).eval(0, 0, false), -4);
}

TEST_F(TweenerTest, FactoriesStartFromCurrentValuesAndSpareDeadTargets) {
  const auto object = Make("{scale: [1, 2], position: [1, 1], Image: {color: [1, 0, 0, 1]}}");
  Image& image = *object->GetComponent<Image>();
  const auto slide = TweenerFn::tweenAnchoredPositionRelative(image.GetRectTransform(), {2, 0}, linear, 1);
  // The second tween is given the first one instead of a target, and goes on from where that ends.
  const auto timeline =
      TweenTimeline::sequential({slide, TweenerFn::tweenAnchoredPositionRelative(slide, {0, 4}, linear, 1)})
          .insert(0, TweenerFn::tweenScaleMultiply(*object, 2, linear, 1))
          .insert(1, TweenerFn::tweenColorAlpha(image, 1, 0, linear, 1))
          .build();
  // The slide is done and its successor halfway: x is 1 + 2 and y is 1 + 4 / 2. The alpha tween
  // began at 1, so it is halfway too.
  timeline->setTimePassed(1.5f);
  EXPECT_EQ(object->LocalPosition(), Vec3(3, 3, 0));
  EXPECT_EQ(object->LocalScale(), Vec3(2, 4, 2));
  EXPECT_EQ(image.color, (Color{1, 0, 0, 0.5f}));
  DestroyImmediate(object);
  EXPECT_NO_THROW(timeline->setTimePassedToEnd());
}

/// Writes down how it is moved.
struct Recorder : TweenTimelineElement {
  float duration() const override { return 2; }
  void setRelativeTimePassed(const TimelineMove& move) override {
    moves +=
        fmt::format("({} {}{})", move.previousTimePassed, move.timePassed, move.exitTween ? " exit" : "");
  }
  std::string moves;
};

TEST(TweenTimeline, ClampsTheTimeButNotThePreviousTime) {
  // The recorder lies between 1 and 3 of a timeline of 5. Going to 9 stops at 5, so coming back to
  // 2 reports 5 - 1 = 4 as the previous time, unclamped, and 2 - 1 = 1 as the new one. Moves
  // wholly outside the element, such as from 4 to 5, are not reported.
  const std::pair<std::vector<float>, std::string> cases[] = {
      {{1, 2}, "(-1 0)(0 1)"},      {{0.5f, 2.5f, 4, 5}, "(-0.5 1.5)(1.5 2 exit)"},
      {{3, 4}, "(-1 2)"},           {{9, 2, -1}, "(-1 2 exit)(4 1)(1 0 exit)"},
      {{1, 0}, "(-1 0)(0 0 exit)"},
  };
  for (const auto& [times, expected] : cases) {
    const auto recorder = std::make_shared<Recorder>();
    const auto timeline = TweenTimeline::builder().appendDelay(1).append(recorder).appendDelay(2).build();
    for (const float time : times) timeline->setTimePassed(time);
    EXPECT_EQ(recorder->moves, expected);
  }
}

TEST(TweenTimeline, PassesEachCallbackOnceInOrderEitherWay) {
  std::string calls;
  const auto note = [&](char letter) {
    return [&calls, letter](TweenCallback::Event event) {
      calls += event.playingForwards ? letter : toupper(letter);
    };
  };
  // Inserted out of order: time decides, and at the same time b stays before c because it came
  // first.
  const auto timeline = TweenTimeline::builder()
                            .insert(2, note('d'))
                            .insert(1, note('b'))
                            .insert(1, note('c'))
                            .insert(0, note('a'))
                            .build();
  timeline->update(1);
  timeline->update(1);
  const TweenTimelinePtr mirror = reversed(timeline);
  // Half a second into the mirror is 2 - 0.5 = 1.5 in the original, which passes d backwards.
  mirror->update(0.5f);
  EXPECT_EQ(timeline->timePassed(), 1.5f);
  mirror->resetAllElementsToEnd();
  EXPECT_EQ(calls, "abcdDCBA");
  // Reversing twice gives back the very same object, not a wrapper around a wrapper.
  EXPECT_EQ(reversed(mirror), timeline);
}

}  // namespace
}  // namespace library
