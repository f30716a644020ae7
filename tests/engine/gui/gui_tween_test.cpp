/*
 * Checks the life of GUI motions: how they replace each other, which clock they follow and what
 * ends them.
 */
#include "engine/gui/gui_tween.h"

#include "engine/gui/graphic.h"
#include "tests/engine/gui/gui_test.h"

namespace engine {
namespace {

using tests::IsNear;
using GuiTweens = tests::GuiTest;

TEST_F(GuiTweens, ANewMotionCancelsTheOldOneOfItsKindOnly) {
  Show("Dock: {RectTransform: {anchor: TopLeft}, Image: {}}");
  std::string done;
  GuiTween::MoveAnchored(Get("Dock"), {100, 0}, 0.4f).SetEase(GuiTween::Ease::InOutQuad).OnComplete([&] {
    done += "out ";
  });
  GuiTween::Fade(Get<Graphic>("Dock"), 0, 0.3f).OnComplete([&] { done += "faded "; });
  Advance(0.1f);
  // A quarter of the way in time, the easing gives 2 * 0.25 * 0.25 = 0.125 of the 100 units.
  EXPECT_THAT(Get("Dock").AnchoredPosition(), IsNear(Vec2(12.5f, 0)));

  GuiTween::MoveAnchored(Get("Dock"), {0, -50}, 0.4f).OnComplete([&] { done += "down "; });
  Advance(1);
  // The first move was replaced, so its "out " is not heard. The fade ends at 0.3 seconds, the new
  // move at 0.1 + 0.4 = 0.5.
  EXPECT_EQ(done, "faded down ");
  EXPECT_EQ(Get("Dock").AnchoredPosition(), Vec2(0, -50));
  EXPECT_EQ(Get<Graphic>("Dock").color.a, 0);
}

TEST_F(GuiTweens, UnscaledTimeRunsWhileTheGameStandsStillAndADeadTargetEndsAMotion) {
  Show("Shade: {Image: {}}");
  AppWide<Clocks>().scale = 0;
  const GuiTween fade = GuiTween::Fade(Get<Graphic>("Shade"), 0, 0.1f).UseUnscaledTime();
  const GuiTween move = GuiTween::Move(*canvas->Find("Shade"), {}, 0.1f).OnComplete([] { ADD_FAILURE(); });
  Step(5);
  EXPECT_FALSE(fade.IsRunning());
  EXPECT_TRUE(move.IsRunning());
  // With the clock running again the move would finish within these steps, so only the death of
  // its target can keep it from completing.
  AppWide<Clocks>().scale = 1;
  DestroyImmediate(canvas);
  Step(10);
  EXPECT_FALSE(move.IsRunning());
}

}  // namespace
}  // namespace engine
