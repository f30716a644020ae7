/*
 * Tests the developer console from its hidden entry to its message box: the swipe pattern, the pin
 * pad, the options in the panel and the messages. Settings are overridden before the console is
 * first asked for, and input goes through InputFeed or the pad's own keys.
 */
#include "engine/input/input_feed.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "services/dev_console/dev_console.h"
#include "services/language/language_manager.h"
#include "tests/app/grown_ups/booted_test.h"

namespace tests {
namespace {

class ConsoleTest : public BootedTest {
 protected:
  // Press and release get a frame each, so that both are noticed.
  static void Touch(Vec2 pixel) {
    InputFeed::Press(0, pixel);
    Step();
    InputFeed::Release(0);
    Step();
  }
  static void EnterPin(std::string_view pin) {
    DevConsole::Instance().ShowPinLock();
    for (const char digit : pin) Click(std::string("Keys/") + digit);
  }
};

TEST_F(ConsoleTest, ASwipeCountsChangesOfQuarterWhereverTheFingerStrays) {
  Screen::SetSize({101, 101});
  SwipeSequence swipe(2, 2, {1, 3, 0}, 2);
  int matches = 0;
  swipe.swipeSequenceComplete.Add([&] { ++matches; });
  // Quarters are numbered by row, then column, from the corner at 0, 0. The touches fall in 2, 1,
  // 1, 3 and 0: a repeated quarter counts once, and points off the screen are pulled to its edge.
  // That leaves 1, 3, 0 at the end.
  for (const Vec2& pixel : {Vec2(10, 90), {100, 10}, {70, 20}, {500, 100}, {-30, -30}}) Touch(pixel);
  EXPECT_EQ(matches, 1);

  Touch({90, 10});
  Touch({90, 90});
  // On a screen of one pixel the touch neither completes nor breaks the run 1, 3, so the later
  // touch in quarter 0 completes it.
  Screen::SetSize({1, 1});
  Touch({0, 0});
  EXPECT_EQ(matches, 1);
  Screen::SetSize({101, 101});
  Touch({0, 0});
  EXPECT_EQ(matches, 2);
}

TEST_F(ConsoleTest, ItStaysShutWithoutBothCodes) {
  for (const char* codes :
       {"pin: null", "pin: 12345", "pin: 12a4", "pin: [1, 2, 3, 4]", "swipe: null", "swipe: 0123401234"}) {
    Settings::Override(fmt::format("dev_console: {{{}}}", codes));
    DevConsole::Instance().ShowPinLock();
    EXPECT_FALSE(Find("PinPad")) << codes;
    ResetAppWide();
  }
  EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(ConsoleTest, OptionsJoinThePanelAndChangeTheirValues) {
  // The leading zeros count although the pin is written without quotes.
  Settings::Override("dev_console: {pin: 0071}");
  Boot();
  DevConsole& console = DevConsole::Instance();
  int openings = 0, pause = 4;
  auto language = DeviceLanguage::English;
  DevConsole::onPinComplete().Subscribe([&] { ++openings; });
  // One option is made before the panel first opens and one during that opening. Both must land in
  // the same grid, and the second opening must not double them.
  console.CreateOption<DeviceLanguage>(
      "Tongue", "Test", [&] { return language; }, [&](auto value) { language = value; });
  console.onFirstOpen().Subscribe([&] {
    console.CreateOption<int>(
        "Pause", "Test", [&] { return pause; }, [&](int value) { pause = value; },
        {.max = 10, .increment = 5});
  });
  LanguageManager::Instance()->ChangeLanguage(DeviceLanguage::German, false);
  EnterPin("0070");
  EXPECT_EQ(TextAt("PinPad/Dialog/Panel/Message").GetText(), "Message to user here");
  EXPECT_FALSE(console.onFirstOpen().isCompleted());
  EnterPin("0071");
  EnterPin("0071");
  EXPECT_EQ(openings, 2);
  EXPECT_EQ(Find("Test/Grid")->ChildCount(), 2);

  Click("Pause/More");
  // 4 + 5 gives 9, and another 5 would give 14, which is held at the maximum of 10.
  Click("Pause/More");
  Click("Tongue/Less");
  Step();
  EXPECT_EQ(TextAt("Pause/Value").GetText(), "10");
  EXPECT_EQ(language, DeviceLanguage::Unknown);
}

TEST_F(ConsoleTest, OneMessageBoxServesWhicheverSceneIsAwake) {
  Boot();
  AddScene("Room", "children: {}");
  Scene& room = Scenes::LoadNow("Room", LoadMode::Beside);
  DevConsole::Instance().ShowMessage("Good", "", PopupMessage::MessageStyle::Success);
  const Handle<SceneObject> box = Find("PopupMessage");
  room.SetActive(false);
  DevConsole::Instance().ShowMessage("Bad", "", PopupMessage::MessageStyle::Error);
  // The box found before its neighbour scene was switched off must be the one that shows the
  // second message.
  EXPECT_TRUE(box->IsActiveInHierarchy());
  EXPECT_EQ(TextAt("PopupMessage/Dialog/Panel/Title").color, Color(1, 0, 0));
}

}  // namespace
}  // namespace tests
