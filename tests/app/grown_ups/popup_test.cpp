/*
 * Drives the popup manager with three hand-operated popups, whose entrances and exits last until
 * the test completes a future, so that requests, answers and closings can be made to overlap at a
 * chosen moment. Opening a popup hands its wrapper to the manager, which calls back into the popup
 * to show it and leaves a callback for its answer. Settling then plays out whatever animations
 * follow from that and checks that the manager and the screen agree. The last tests use templates,
 * a notice and the booted scene instead, where clicks and engine frames move things on.
 */
#include "library/ui/ui_button.h"
#include "services/popups/popup_manager.h"
#include "tests/app/grown_ups/booted_test.h"

namespace tests {
namespace {

/// A popup whose animations end when the test says so.
struct Probe {
  Probe() = default;
  // The callbacks inside `popup` capture `this`, so a copy would share a wrapper that still writes
  // to the original.
  Probe(const Probe&) = delete;

  // `close` is empty until the first showing, and calling it before then throws
  // std::bad_function_call.
  void Answer(int result) const { close(result); }
  void EndAnimation() const { animation.Complete(); }
  Option<int> Result() const { return popup->finalResultFuture().CurrentValue(); }
  /// Asks to be shown, and plays its entrance if its turn has come.
  void Open() {
    PopupManager::Instance()->ShowPopupNewSystem(popup);
    // A popup that has to wait is not yet visible here, and its entrance is left to Settle.
    if (visible) EndAnimation();
  }

  bool visible = false;
  int showings = 0;
  std::vector<Option<int>> close_requests;
  std::function<void(int)> close;
  // Entrance and exit share this field: each puts a fresh future here, so completing it ends
  // whichever began last.
  Future<Unit> animation;
  PopupPtr<int> popup = std::make_shared<PopupWrapper<int>>(
      "Probe", [this] { visible = false; },
      [this](const ITracker&, const auto& on_close) {
        visible = true;
        ++showings;
        close = on_close;
        return animation = {};
      },
      [this](const Option<int>& request) {
        close_requests.push_back(request);
        return animation = {};
      },
      -1);
};

class PopupTest : public BootedTest {
 protected:
  void SetUp() override { Boot(); }

  static PopupManager& Manager() { return *PopupManager::Instance(); }

  /// Plays all animations to their end, never with two popups on screen, and gives the one that is left.
  Probe* Settle() {
    // Ending one popup's exit can start the entrance of another, so one pass is not enough. Often
    // a probe has nothing pending, hence TryComplete.
    for (int round = 0; round < 5; ++round) {
      for (Probe* probe : {&a, &b, &c}) {
        probe->animation.TryComplete();
        EXPECT_LE(a.visible + b.visible + c.visible, 1);
      }
    }
    Probe* shown = a.visible ? &a : b.visible ? &b : c.visible ? &c : nullptr;
    EXPECT_EQ(Manager().maybeCurrentPopup().unsafeGet(), shown ? shown->popup : nullptr);
    return shown;
  }

  Probe a, b, c;
};

TEST_F(PopupTest, TheFirstCloseRequestWinsAndWaitsForTheEntrance) {
  Manager().ShowPopupNewSystem(a.popup);
  a.Answer(1);
  // The popup is still entering. This second request carries no result and must not displace the
  // answer 1, which is held back until the entrance ends.
  const IFuture<Unit> closed = *Manager().CloseCurrentPopup();
  // Whoever hears the result must already find the popup hidden and the manager free.
  a.popup->finalResultFuture().Subscribe([&] { EXPECT_FALSE(a.visible || Manager().maybeCurrentPopup()); });
  EXPECT_THAT(a.close_requests, IsEmpty());
  a.EndAnimation();
  EXPECT_THAT(a.close_requests, ElementsAre(Some(1)));
  EXPECT_FALSE(closed.isCompleted() || a.Result());
  a.EndAnimation();
  EXPECT_TRUE(closed.isCompleted());
  EXPECT_EQ(a.Result(), Some(1));
  EXPECT_FALSE(Manager().CloseCurrentPopup());
}

TEST_F(PopupTest, InterruptedPopupsComeBackInTurn) {
  a.Open();
  b.Open();
  c.Open();
  // `a` is already on its way out to make room, so this answer is dropped and `a` stays without a
  // result.
  a.Answer(7);
  EXPECT_EQ(Settle(), &c);
  EXPECT_FALSE(a.Result());

  EXPECT_TRUE(a.popup->CloseWithoutResult().isCompleted());
  c.popup->ShowPopup();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("not visible"), HasSubstr("same popup twice")));

  // The latest request is served first: closing c brings back b, then a, then nothing.
  for (Probe* next : {&b, &a, static_cast<Probe*>(nullptr)}) {
    Manager().CloseCurrentPopup();
    EXPECT_EQ(Settle(), next);
  }
  // Closed without an answer, `a` gives the -1 passed to its wrapper. It was shown once before the
  // interruption and once after.
  EXPECT_EQ(a.Result(), Some(-1));
  EXPECT_EQ(a.showings, 2);
}

TEST_F(PopupTest, APopupThatHasAnsweredNeverComesBack) {
  a.Open();
  b.Open();
  Settle();
  b.Answer(2);
  // Asked for while b is leaving with its answer. The interruption must not put b back among the
  // waiting ones.
  c.Open();
  EXPECT_EQ(Settle(), &c);
  EXPECT_EQ(b.Result(), Some(2));
  c.Answer(3);
  EXPECT_EQ(Settle(), &a);
  // A new request for an answered popup changes nothing, and `a` stays on screen.
  b.Open();
  EXPECT_EQ(Settle(), &a);
  EXPECT_EQ(b.showings, 1);
}

TEST_F(PopupTest, AnAnswerMayAskForTheNextPopup) {
  a.Open();
  b.Open();
  // The request is made from within b's result, when `a` is about to return, and c must still go
  // first.
  b.popup->finalResultFuture().Subscribe([&] { Manager().ShowPopupNewSystem(c.popup); });
  Settle();
  b.Answer(2);
  EXPECT_EQ(Settle(), &c);
  c.Answer(3);
  EXPECT_EQ(Settle(), &a);
}

TEST_F(PopupTest, ACopyOfATemplateLastsUntilItsResult) {
  AddTemplate("offer", "Button: {}");
  const auto wrap = [&](Button&) { return a.popup; };
  const IFuture<int> result = Manager().ShowPopupNewSystemInstantiate<int, Button>("offer", wrap, true);
  a.Answer(4);
  // The answer has been given, but the exit has not been played, so the copy must still exist.
  EXPECT_TRUE(Find("CameraSpace/offer"));
  Settle();
  Step();
  EXPECT_EQ(result.CurrentValue(), Some(4));
  EXPECT_FALSE(Find("offer"));

  // An unknown template gives a future that is already completed with 0, along with an error
  // naming the template.
  EXPECT_EQ((Manager().ShowPopupNewSystemInstantiate<int, Button>("gone", wrap, false).CurrentValue()),
            Some(0));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("gone")));
}

TEST_F(PopupTest, ASimplePopupEndsAtATap) {
  const Task<> shown = Manager().ShowPopup(PopupManager::PopupType::NoInternet);
  Step();
  EXPECT_FALSE(shown.IsDone());
  Click("Notices/Backdrop");
  EXPECT_FALSE(Find("NoInternet") || Find("Notices/Backdrop"));
  // The popup and its backdrop go at the tap itself, while the waiting task finishes in the next
  // frame.
  Step();
  EXPECT_TRUE(shown.IsDone());
}

TEST_F(PopupTest, TheNoticeIsMarkedAsClosingStartsAndActsOnceAfterThePolicy) {
  Preferences::SetInt(IntroPrivacyPopup::WAS_SHOWN_KEY, 0);
  int actions = 0;
  const auto notice =
      Make("template: services/IntroPrivacyPopup", Find("Gui"))->GetComponent<IntroPrivacyPopup>();
  notice->Initialize(Pages()).Show([&] { ++actions; });
  Advance(1);
  EXPECT_FALSE(IntroPrivacyPopup::wasShown());
  Find("ReadPolicy")->GetComponent<UIButton>()->OnClicked({});
  // The mark is set when closing starts, not when the notice has gone.
  EXPECT_TRUE(IntroPrivacyPopup::wasShown());
  Advance(1);
  EXPECT_FALSE(notice);
  EXPECT_EQ(actions, 0);
  Click("PrivacyPolicy/Close");
  // The second click must not run the action again.
  Click("PrivacyPolicy/Close");
  EXPECT_EQ(actions, 1);
}

}  // namespace
}  // namespace tests
