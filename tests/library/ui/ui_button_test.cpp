/*
 * Drives two picture buttons with simulated pointer input and direct OnClicked calls, and checks
 * their scale, state and the clicks they accept. Apply gives a button its callback and, if wanted,
 * a source for its state, bound to the fixture's tracker. A stands at the origin and B at x = 300,
 * so the point of a tap chooses the button.
 */
#include "library/ui/ui_button.h"

#include "tests/engine/gui/gui_test.h"

namespace library {
namespace {

using State = UIButton::State;
using Override = UIButton::StateOverride;
using tests::IsNear;

class UIButtonTest : public tests::GuiTest {
 protected:
  UIButtonTest() {
    Show(R"(A: {template: base/picture_button, RectTransform: {size: [100, 100]}},
            B: {template: base/picture_button, RectTransform: {size: [100, 100]}, position: [300, 0]})");
  }
  // Callbacks write to `clicks`, which is declared after the tracker and so destroyed before it.
  // Disposing here ends the subscriptions while both exist.
  ~UIButtonTest() override { tracker.Dispose(); }

  static void Tap(Vec2 point = {}) {
    Press(point);
    Release();
  }
  UIButton& Button() const { return Get<UIButton>("A"); }
  float Height() const { return Button().Owner().LocalScale().y; }

  DisposableTracker tracker;
  std::string clicks;
};

TEST_F(UIButtonTest, SquashesAtOnceAndRecoversGradually) {
  EXPECT_TRUE(Button().Validate().empty());
  Button().Apply({[&] { clicks += "own "; }}, tracker);
  UIButton::onClickStatic().Subscribe(tracker,
                                      [&](Handle<UIButton> button) { clicks += button->Name() + " "; });
  Press({});
  EXPECT_FLOAT_EQ(Height(), 0.88f);
  // Leaving the button starts the recovery, and three frames bring it halfway from 0.88 to 1. A
  // release outside is no click.
  MoveTo({0, 400});
  Step(3);
  EXPECT_NEAR(Height(), 0.94f, 1e-3);
  Release();
  EXPECT_EQ(clicks, "");

  Tap();
  Button().OnClicked({.button = PointerButton::Secondary});
  Advance(0.3f);
  EXPECT_EQ(clicks, "A own ");
  EXPECT_THAT(Button().Owner().LocalScale(), IsNear(Vec3(1)));
}

TEST_F(UIButtonTest, RefusesClicksFromTheMomentItIsDisabledOrHidden) {
  Button().Apply({[&] { clicks += "!"; }}, tracker);
  Button().Owner().SetActive(false);
  // Showing the button again is not enough within the same frame: the click straight after is
  // still refused.
  Button().Owner().SetActive(true);
  Button().OnClicked({});
  Step();
  Button().Apply(UIButton::Data::Disabled(), tracker);
  Button().OnClicked({});
  EXPECT_EQ(clicks, "");
  Button().SetupWithNoState(false);
  Button().OnClicked({});
  EXPECT_EQ(clicks, "!");
}

TEST_F(UIButtonTest, FollowsItsSourceUntilItIsDestroyed) {
  const RxRef<Option<Override>> source;
  // The click changes the very source that the button follows, so its new state comes back through
  // the subscription.
  Button().Apply({[&] { source.Set(Some(Override::Alternative)); }, source}, tracker);
  Tap();
  Step();
  EXPECT_EQ(Button().currentState(), State::Alternative);
  Press({});
  EXPECT_EQ(Button().currentState(), State::AlternativeHighlighted);
  DestroyImmediate(Button().Owner());
  EXPECT_EQ(source.subscriberCount(), 0);
}

TEST_F(UIButtonTest, AnOperationDisablesAllButtonsOfItsSetUntilItOrItsOwnerEnds) {
  const UIButton::Data::Ongoing ongoing;
  std::vector<Future<int>> started;
  // The lambda returns a copy of the stored future that shares its completion, so completing
  // started[0] later ends the operation the button waits for.
  const auto data = UIButton::Data::AsyncOperation([&](const ITracker&) { return started.emplace_back(); },
                                                   "load", ongoing);
  Button().Apply(data, tracker);
  Get<UIButton>("B").Apply(data, tracker);
  Tap();
  Tap({300, 0});
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(Get<UIButton>("B").currentState(), State::Disabled);
  started[0].Complete(1);
  Tap({300, 0});
  EXPECT_EQ(started.size(), 2u);
  // The second operation is still unfinished, so only disposing the tracker can empty the shared
  // set.
  tracker.Dispose();
  EXPECT_TRUE(ongoing.value().empty());
}

}  // namespace
}  // namespace library
