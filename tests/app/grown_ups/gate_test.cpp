/*
 * Tests the question that stands before the grown-ups' area and outside links. A test asks for
 * access, reads the question from the screen, types the product on the keys and checks which
 * callback ran. Timing matters: some steps act while the gate or area is still moving, others wait
 * three seconds for it to settle.
 */
#include <thread>

#include "engine/data/resources.h"
#include "engine/gui/event_system.h"
#include "engine/input/input_feed.h"
#include "engine/platform/links.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "services/gate/kid_lock.h"
#include "services/grown_ups/grown_ups.h"
#include "services/gui_elements/gui_elements_manager.h"
#include "tests/app/grown_ups/booted_test.h"

namespace tests {
namespace {

// Multiplies the first and third words and ignores the one between, so "6 x 7" gives "42".
std::string Solve(std::string_view question) {
  const auto words = Split(question, ' ');
  return std::to_string(ParseNumber<int>(words.at(0)).value() * ParseNumber<int>(words.at(2)).value());
}

class GateTest : public BootedTest {
 protected:
  void SetUp() override { Boot(); }

  static KidLock& Gate() { return *KidLock::Instance(); }
  static bool DocksShow() { return GuiElementsManager::Instance()->GetVisualState("Dock"); }
  static std::string RightAnswer() { return Solve(TextAt("QuestionText").GetText()); }
  static void Type(const std::string& digits) {
    for (const char digit : digits) Click(std::string("KidLock/Panel/") + digit);
  }
  static void PressBack() {
    InputFeed::PressBack();
    Step();
  }

  // Both callbacks write to one string, so its text shows which ran, how often and in what order.
  void Ask() {
    Gate().SetAccessDeniedDelegate([this] { outcomes += "denied "; });
    Gate().Guard([this] { outcomes += "granted "; });
  }

  std::string outcomes;
};

TEST_F(GateTest, EveryQuestionCanBeAnsweredOnTheKeys) {
  const Node& gate = Resources::Document("templates/services/KidLock").At("KidLock");
  std::vector<std::string> answers;
  for (const Node& question : gate.At("m_Questions").Items()) answers.push_back(Solve(question.Scalar()));
  EXPECT_EQ(answers, gate.At("m_Answers").As<std::vector<std::string>>());
  // An answer is two key presses, neither of them zero.
  EXPECT_THAT(answers, testing::Each(testing::MatchesRegex("[1-9][1-9]")));
}

TEST_F(GateTest, ARightAnswerActsOnceAsTheGateSetsOff) {
  Ask();
  EXPECT_TRUE(Gate().isVisibleRx().value() && !DocksShow());
  const std::string answer = RightAnswer();
  // Two wrong digits must not spoil what follows. For the answer 42 the keys are 1, 1, 4 and then
  // 2, and only the last one opens the gate.
  Type("11" + answer.substr(0, 1));
  EXPECT_EQ(outcomes, "");
  Type(answer.substr(1));
  EXPECT_TRUE(!Gate().isVisibleRx().value() && DocksShow());
  // No time has passed, so the gate is still moving off. Neither more digits nor the back key may
  // call anything again.
  Type(answer);
  PressBack();
  EXPECT_EQ(outcomes, "granted ");
}

TEST_F(GateTest, ADismissedGateForgetsItsActionAndHoldsOneClaimOnTheBackKey) {
  Ask();
  Advance(3);
  Ask();
  PressBack();
  // Brings the gate back without an action, so the right answer closes it and leaves the outcomes
  // as they were.
  Gate().InitLock();
  Advance(3);
  Type(RightAnswer());
  Advance(3);
  EXPECT_EQ(outcomes, "denied ");
  EXPECT_FALSE(Find("KidLock/Panel"));
  // If the two requests had left a claim on the back key, this press would not reach the quit
  // panel.
  PressBack();
  EXPECT_TRUE(Find("BackPanel/Dialog"));
}

TEST_F(GateTest, TheAreaIgnoresARequestToOpenWhileItSlidesOut) {
  GrownUps& area = *GrownUps::Instance();
  area.Open();
  area.Open();
  Type(RightAnswer());
  Advance(3);
  EXPECT_FALSE(DocksShow());
  EXPECT_EQ(Find("SlideContent")->GetComponent<RectTransform>()->Size().y, 1240);

  PressBack();
  // Comes while the area slides out. The dock is back at once, but the dialog counts as enabled
  // until the slide ends.
  area.ShowDialog(true);
  EXPECT_TRUE(DocksShow() && area.dialogEnabled().value());
  Advance(3);
  EXPECT_FALSE(area.dialogEnabled().value());
}

TEST_F(GateTest, AnAddressThatDoesNotOpenIsWrittenOutOverThePageThatLedToIt) {
  Links::Intercept(nullptr);
  // The command "false" does nothing but fail, which makes the opening of the link fail.
  Settings::Override("links: {opener: 'false'}");
  OpenPage(PagePopupType::PrivacyPolicy);
  Gate().GuardLink("mailto:support@example.com");
  Type(RightAnswer());
  // The opener runs in real time, not in frame time, so the loop sleeps between frames, for 500
  // times 10 ms or about five seconds at the longest.
  for (int i = 0; i < 500 && Links::Pending(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Step();
  }
  Advance(1);
  EXPECT_EQ(TextAt("LinkNotice/Dialog/Panel/Address").GetText(), "support@example.com");
  EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr("Cannot open mailto:support@example.com")));
  // Tells what a touch at the middle of the screen would hit, and so which window lies on top.
  const auto over = [](const char* path) {
    const Handle<SceneObject> hit = EventSystem::HitAt(Vec2(Screen::Size()) / 2.f);
    return hit && hit->IsWithin(*Find(path));
  };
  EXPECT_TRUE(over("LinkNotice"));
  EXPECT_FALSE(DocksShow());

  // One press closes only the notice. The page below stays, and the quit panel does not open.
  PressBack();
  Advance(1);
  EXPECT_FALSE(Find("LinkNotice"));
  EXPECT_TRUE(over("PrivacyPolicy"));
  EXPECT_FALSE(Find("BackPanel/Dialog"));
}

}  // namespace
}  // namespace tests
