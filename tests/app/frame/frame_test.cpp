/*
 * Steps the app's frame services through exact numbers of frames and checks the host, game states,
 * covers, back key, sliding docks and analytics. A test typically makes just the services it
 * needs, acts on them through their instances and then compares the outcome. Callbacks from Note,
 * the noting states and the analytics listeners write into one shared list, so a single comparison
 * covers both which actions ran and in what order.
 */
#include "engine/input/input_feed.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "services/analytics/analytics_binding.h"
#include "services/back/back_window.h"
#include "services/back/reset_dialog.h"
#include "services/covers/fader.h"
#include "services/covers/loader.h"
#include "services/covers/splash_screen.h"
#include "services/gui_elements/gui_elements_manager.h"
#include "services/gui_elements/sliding_docks.h"
#include "services/host/service_host.h"
#include "services/host/services_data.h"
#include "services/states/state_manager.h"
#include "tests/support/scene_test.h"

namespace tests {
namespace {

using namespace services;
using testing::ElementsAre;
using testing::HasSubstr;

/// Runs only the services that a test asks for.
class FrameTest : public SceneTest {
 protected:
  static void Start(std::initializer_list<std::string> names) {
    const auto gui = Make("Canvas: {}");
    for (const std::string& name : names) Make("template: services/" + name, gui);
  }

  std::function<void()> Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }

  std::vector<std::string> notes;
};

TEST_F(FrameTest, TheHostRegistersByExactTypeAndPrefersOverrides) {
  Scenes::LoadNow("BG", LoadMode::InPlace);
  Services& host = *Services::Instance();
  EXPECT_EQ(host.GetObjectIfInitialized<Loader>(), Some(Loader::Instance()));
  // A Loader is registered and is a component, yet asking for the base class finds nothing.
  EXPECT_EQ(host.GetObjectIfInitialized<Component>(), None);
  EXPECT_FALSE(ServicesData::Instance()->GetData().MoreAppsLink.empty());

  AddTemplate("services/Loader_Override", "{name: Own, Loader: {}}");
  const auto own = host.GetObjectOrOverride<Loader>("Loader", nullptr);
  EXPECT_EQ(own->Owner().Path(), "Services/Own");
  // Adding a second Loader logs a duplicate, but from then on the lookup returns the newcomer.
  host.AddObject(own);
  EXPECT_EQ(host.GetObjectIfInitialized<Loader>(), Some(own));
  host.AddObject(host.GetObject<Loader>("Nothing", nullptr));
  host.DestroyObject(*own, true);
  EXPECT_FALSE(own);
  host.DestroyObject(host, false);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("duplicate Own"), HasSubstr("object null"),
                                            HasSubstr("not found Services")));
}

// Writes down the calls it gets from the manager. It only refers to the list, which therefore has
// to outlive it.
struct NotingState : GameStateBase {
  NotingState(std::string name, std::vector<std::string>& notes) : name(std::move(name)), notes(notes) {}

  void Start() override { notes.push_back(name + " starts"); }
  void Destroy() override { notes.push_back(name + " ends"); }
  void AutoSave() override { notes.push_back(name + " saves"); }
  void Update() override {
    // The switch happens inside this call, before the note below, which is why "a ends" and "b
    // starts" are listed ahead of "a runs". The manager must keep this state alive until Update
    // returns, because its name is still read after it has been replaced.
    if (next) StateManager::Instance()->SetState(next, "next");
    notes.push_back(name + " runs");
  }

  std::string name;
  std::vector<std::string>& notes;
  GameStatePtr next;
};

TEST_F(FrameTest, AStateMayReplaceItselfAndOnlyTheCurrentOneSaves) {
  Start({"State"});
  // No state is set yet, so this pause has nothing to save and must leave no note.
  Engine::SetPaused(true);
  Engine::SetPaused(false);
  auto first = std::make_shared<NotingState>("a", notes);
  first->next = std::make_shared<NotingState>("b", notes);
  StateManager::Instance()->SetState(std::move(first), "first");
  Step(2);
  Engine::SetFocused(false);
  Engine::SetPaused(true);
  Engine::SetPaused(false);
  EXPECT_THAT(notes, ElementsAre("a starts", "a ends", "b starts", "a runs", "b runs", "b saves", "b saves"));
}

TEST_F(FrameTest, TheSplashIsGoneAFrameBeforeItsFadeCompletes) {
  Start({"SplashScreen"});
  SplashScreen& splash = *SplashScreen::Instance();
  splash.StartSplash();
  splash.FadeOutSplash(Note("done"));
  // The splash is still on after step 35, off after step 36, and its action runs at step 37, so
  // code in the action already finds it gone.
  Step(35);
  EXPECT_TRUE(splash.IsOn());
  Step();
  EXPECT_FALSE(splash.IsOn());
  EXPECT_THAT(notes, ElementsAre());
  Step();
  EXPECT_THAT(notes, ElementsAre("done"));
}

struct Curtain : FaderObjectBase {
  Curtain() { m_Speed = 1.3f; }
  void SetAlpha(float value) override { alpha = value; }
  void Destroy() override { destroyed = true; }
  void EndOfFader() override { ++ends; }

  float alpha = -1;
  bool destroyed = false;
  int ends = 0;
};

TEST_F(FrameTest, AFadeOvershootsAndAReplacedOneNeverRunsItsAction) {
  Start({"Fader"});
  Fader& fader = *Fader::Instance();
  const auto replaced = std::make_shared<Curtain>(), curtain = std::make_shared<Curtain>();
  // Nothing has been faded in yet, so this action is dropped: "too early" never shows up in the
  // notes.
  fader.FadeOut(Note("too early"));
  fader.FadeIn(replaced, Note("replaced"));
  Step(20);
  fader.FadeIn(curtain, Note("covered"));
  EXPECT_TRUE(replaced->destroyed);

  // Alpha is not clamped. It passes 1 and stands at 1.014 after step 44, and the action follows
  // only one step later.
  Step(44);
  EXPECT_NEAR(curtain->alpha, 1.014f, 1e-3);
  EXPECT_THAT(notes, ElementsAre());
  Step();
  EXPECT_THAT(notes, ElementsAre("covered"));

  fader.FadeOut(Note("clear"));
  Advance(2);
  EXPECT_EQ(curtain->ends, 1);
  EXPECT_THAT(notes, ElementsAre("covered", "clear"));
}

TEST_F(FrameTest, TheBackKeyClosesTheNewestDialogAndDocksWaitForTheLast) {
  Start({"GuiElementsManager", "BackPanel", "BackManager", "ResetDialog"});
  const auto docks_show_after_back = [] {
    InputFeed::PressBack();
    Step(2);
    return GuiElementsManager::Instance()->GetVisualState("Dock");
  };
  // The first press finds no dialog and opens the exit dialog, the second closes the reset dialog
  // opened after it, and the third closes the exit dialog. The docks return only after the third.
  EXPECT_FALSE(docks_show_after_back());
  ResetDialog::Instance()->ShowDialog(Note("accept"), Note("cancel"));
  CleanDialog::Instance()->Enable(true);  // Opened twice, it still takes one key only.
  EXPECT_FALSE(docks_show_after_back());
  EXPECT_TRUE(BackWindow::Instance()->Owner().Find("Dialog")->IsActiveSelf());
  EXPECT_TRUE(docks_show_after_back());
  // Closing the reset dialog with the back key runs neither of its actions.
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(FrameTest, FiftyResetsLeaveOneDialogWithOneClaimOnTheBackKey) {
  Start({"GuiElementsManager", "BackPanel", "BackManager", "ResetDialog"});
  const std::function<void()> closings[]{[] { CleanDialog::Instance()->OnCancel(); },
                                         [] { CleanDialog::Instance()->OnAccept(); },
                                         [] { InputFeed::PressBack(); }};
  for (int reset = 0; reset < 50; ++reset) {
    ResetDialog::Instance()->ShowDialog(Note("accept"), Note("cancel"));
    CleanDialog::Instance()->Enable(true);
    Step();
    // Over 50 rounds the remainders 0 and 1 come up 17 times each and 2 comes up 16 times, so
    // cancel and accept are noted 17 times each, while the back key notes nothing.
    closings[reset % 3]();
    Step(2);
  }
  EXPECT_EQ(std::ranges::count(notes, "cancel"), 17);
  EXPECT_EQ(std::ranges::count(notes, "accept"), 17);
  ResetDialog::Instance()->ShowDialog(Note("accept"), Note("cancel"));
  Step();
  EXPECT_EQ(Scenes::FindComponents<CleanDialog>(Inactive::Include).size(), 1);

  const Handle<SceneObject> exit_dialog = BackWindow::Instance()->Owner().Find("Dialog");
  // A claim left over from the fifty rounds would swallow a press. Instead the first press closes
  // the one open dialog and the second already brings up the exit dialog.
  InputFeed::PressBack();
  Step(2);
  EXPECT_FALSE(exit_dialog->IsActiveSelf());
  EXPECT_TRUE(Scenes::FindComponents<CleanDialog>(Inactive::Include).empty());
  InputFeed::PressBack();
  Step(2);
  EXPECT_TRUE(exit_dialog->IsActiveSelf());
}

/// A dock's class with its own fields, and how to tell that it answers touches.
struct DockCase {
  std::string type, fields;
  bool (*answers)(const SceneObject&);
};

TEST_F(FrameTest, SlidingDocksAnswerOnlyWhenTheyAreInAndFollowTheLastRequest) {
  const std::string adaptive = "m_Transform: ., m_Hidden: [0, 200], m_Visible: [5, 0], m_Time: 0.2, ";
  const auto image = [](const SceneObject& dock) { return dock.GetComponent<Image>()->raycast_target; };
  const DockCase cases[]{
      {"GuiButtonBasedTweenDock", adaptive + "m_Button: .",
       [](const SceneObject& dock) { return dock.GetComponent<Button>()->IsInteractable(); }},
      {"GuiPhysicsBasedTweenDock", adaptive + "m_Collider: .",
       [](const SceneObject& dock) { return dock.GetComponent<Collider>()->IsEnabled(); }},
      {"GuiImageBasedTweenDock", adaptive + "m_PhysicsImage: .", image},
      {"GuiImageBasedAnchoredPositionDock",
       "_transform: ., _hidden: [0, 200], _visible: [5, 0], _duration: 0.3, m_PhysicsImage: .", image},
  };
  Start({"GuiElementsManager"});
  GuiElementsManager& elements = *GuiElementsManager::Instance();
  for (const auto& [type, fields, answers] : cases) {
    SCOPED_TRACE(type);
    const auto dock =
        Make(fmt::format("{{RectTransform: {{}}, Image: {{}}, Button: {{}}, BoxCollider: {{}}, {}: {{m_Key: "
                         "Key, m_GroupKey: Group, {}}}}}",
                         type, fields));
    Advance(3);
    // True asks for the dock to be hidden. It stops answering at once, before a frame has passed
    // and so before it has moved away.
    elements.SetElementStatus("Key", "a", true);
    EXPECT_FALSE(answers(*dock));
    elements.SetElementStatus("Group", "b", true);
    // One request is lifted but the group's still holds, so the dock stays hidden at (0, 200).
    elements.SetElementStatus("Key", "a", false);
    Advance(3);
    EXPECT_THAT(dock->LocalPosition(), IsNear(Vec3(0, 200, 0)));

    // The requests change before a slide can finish. The last one, to show, wins, and touches are
    // accepted only once the dock has arrived.
    for (const bool hidden : {false, true, false}) {
      elements.SetElementStatus("Group", "b", hidden);
      Step();
    }
    EXPECT_FALSE(answers(*dock));
    Advance(3);
    EXPECT_THAT(dock->LocalPosition(), IsNear(Vec3(5, 0, 0)));
    EXPECT_TRUE(answers(*dock));
  }
}

TEST_F(FrameTest, TheResizingDockGrowsWithTheScreensLength) {
  // 800 by 600 and 600 by 800 have the same sides but expect 1 and 1.1, so orientation counts as
  // well as proportion.
  for (const auto& [size, scale] :
       {std::pair{Vec2i(800, 600), 1.f}, {{2400, 900}, 1.35f}, {{600, 800}, 1.1f}}) {
    Screen::SetSize(size);
    const auto dock =
        Make("{RectTransform: {}, GuiImageBasedTweenDockWithResize: {m_Transform: ., _transformToScale: .}}");
    EXPECT_NEAR(dock->LocalScale().x, scale, 1e-3);
  }
}

TEST_F(FrameTest, AnalyticsDropsEarlyEventsAndCutsLongNames) {
  auto& analytics = Analytics::AnalyticsBinding::instance();
  analytics.LogEvent("early");
  analytics.onEvent.Add([&](const std::string& name) { notes.push_back(name); });
  // This is 40 characters but 41 bytes in UTF-8, since ž takes two. It passes uncut, and with y
  // added it is cut back to itself, so the limit counts characters and not bytes.
  const std::string longest = std::string(39, 'x') + "ž";
  analytics.LogEvent(longest);
  analytics.LogEvent(longest + "y");
  EXPECT_THAT(notes, ElementsAre(longest, longest));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("not initialized yet"), HasSubstr("truncating")));
}

TEST_F(FrameTest, APauseReportsTheTimeSpentInEachPlace) {
  auto& analytics = Analytics::AnalyticsBinding::instance();
  analytics.onEvent.Add([](const std::string&) {});
  analytics.onEventWithParams.Add([&](const std::string& name, const Analytics::Parameters& totals) {
    notes.push_back(name + totals.at(0).ToString() + totals.at(1).ToString());
  });
  Make(R"({Zone: {_size: [2, 2], _zoneName: ward}, ZoneManager: {_target: ., _zones: [.]},
           AnalyticsZoneReporter: {_zoneManager: .}})");
  Step();
  Advance(1);
  analytics.LogEventTimeSpent("ward", true);
  analytics.LogEventTimeSpent("gym", true);
  Advance(1);
  // The second gym and the moon each log an error and add no time.
  for (const char* place : {"gym", "gym", "moon"}) analytics.LogEventTimeSpent(place, false);
  Advance(1);
  Engine::SetPaused(true);
  // The ward runs from the first step until the pause, 1 + 1 + 1 seconds, and being activated a
  // second time neither restarts nor doubles it. The gym counts only the middle second.
  EXPECT_THAT(notes, ElementsAre("C_TimeSpent[ward -> 3.00][gym -> 1.00]"));
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("was not activated"), HasSubstr("no place registered")));
}

}  // namespace
}  // namespace tests
