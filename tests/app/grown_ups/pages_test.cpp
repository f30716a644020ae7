/*
 * Tests the pages for privacy, terms and questions: how requests queue, how one page chains to
 * another, and how answers fold and unfold. Pages are opened through the booted controller and
 * worked by clicks on their buttons. Since pages and folds are animated, most checks wait a
 * second, while those about the order of events act within one frame on purpose.
 */
#include "engine/gui/image.h"
#include "engine/platform/screen.h"
#include "library/ui/rich_text_links.h"
#include "services/gate/kid_lock.h"
#include "services/privacy/box_group.h"
#include "services/privacy/links_library.h"
#include "tests/app/grown_ups/booted_test.h"

namespace tests {
namespace {

class PagesTest : public BootedTest {
 protected:
  static void ClickAndWait(std::string_view path) {
    Click(path);
    Advance(1);
  }
  // The background counts as dimmed while it catches touches, whatever its colour.
  static bool IsDimmed() {
    return Find("PagePopupController/Background")->GetComponent<Image>()->raycast_target;
  }
  static ScrollView& Scroll() { return *Find("Pages")->GetComponentInChildren<ScrollView>(); }

  /// Whether the answer, the unfold mark and the fold mark show.
  static std::vector<bool> Shown(const PopupPageBoxGroup& box) {
    std::vector<bool> shown;
    for (const char* part : {"Answer", "Question/Unfold", "Question/Fold"})
      shown.push_back(box.Owner().Find(part)->IsActiveSelf());
    return shown;
  }
  static void Toggle(const PopupPageBoxGroup& box) {
    box.Owner().Find("Question")->GetComponent<Button>()->on_click.Invoke();
  }
};

TEST_F(PagesTest, RequestsWaitTheirTurnAndOnlyTheCloseButtonSkips) {
  Boot();
  int skips = 0;
  const PageAction count = Some<std::function<void()>>([&] { ++skips; });
  // A type without a page is logged. It neither counts as skipped nor blocks the requests after
  // it.
  OpenPage(PagePopupType::None, count);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Popup for type None not found")));
  OpenPage(PagePopupType::ToS, count);
  OpenPage(PagePopupType::FAQ, count);
  EXPECT_FALSE(Find("FAQ"));

  // Closes the terms without calling the skip action and lets the waiting page in. Only the close
  // button below raises the count.
  ClickAndWait("PagePopupController/Background");
  EXPECT_EQ(skips, 0);
  EXPECT_FALSE(Find("Terms"));
  ClickAndWait("FAQ/Close");
  EXPECT_EQ(skips, 1);
  EXPECT_EQ(Find("Pages")->ChildCount(), 0);
  EXPECT_FALSE(IsDimmed());
}

TEST_F(PagesTest, AChainComesBackToTheTopOfItsFirstPage) {
  Boot();
  OpenPage(PagePopupType::PrivacyPolicy);
  const Handle<SceneObject> policy = Find("PrivacyPolicy");
  // 0 is the bottom of the page and 1 its top, so the return to 1 further down is a real move.
  Scroll().SetVerticalNormalizedPosition(0);
  Pages().ChainShowNewPopup(PagePopupType::FAQ);
  Advance(1);
  // The first page is only hidden, which lets the same object come back when the chain ends.
  EXPECT_FALSE(policy->IsActiveSelf());
  ClickAndWait("FAQ/Close");
  EXPECT_TRUE(policy->IsActiveSelf() && IsDimmed());
  EXPECT_FLOAT_EQ(Scroll().VerticalNormalizedPosition(), 1);

  // A chain to a type without a page must leave the current one usable and the queue free, as the
  // steps after it show.
  Pages().ChainShowNewPopup(PagePopupType::None);
  Advance(1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Popup for type None not found")));
  ClickAndWait("PrivacyPolicy/Close");
  // The handle turns false when its object is gone.
  EXPECT_FALSE(policy || IsDimmed());
  OpenPage(PagePopupType::ToS);
  EXPECT_TRUE(Find("Terms"));
}

TEST_F(PagesTest, FoldingKeepsTheReadersPlace) {
  Boot();
  OpenPage(PagePopupType::PrivacyPolicy);
  RectTransform& content = *Scroll().content;
  Scroll().SetVerticalNormalizedPosition(0.25f);
  const float folded_height = content.Size().y, top = content.AnchoredPosition().y;
  ASSERT_GT(top, 0);
  ClickAndWait("SealBox/Question");
  EXPECT_GT(content.Size().y, folded_height);
  // The content grows while its offset stays, so what the reader sees at the top does not move.
  EXPECT_NEAR(content.AnchoredPosition().y, top, 0.01f);

  // Folded again, it is exactly as high as its window.
  Scroll().GetRectTransform().SetSize(kVertical, folded_height);
  Scroll().SetVerticalNormalizedPosition(1);
  ClickAndWait("SealBox/Question");
  // Content and window are now equally high, so there is nothing to scroll and the offset must be
  // exactly 0.
  EXPECT_EQ(content.AnchoredPosition().y, 0);

  // The second click comes while the answer is still unfolding, and the last click has to win.
  Click("SealBox/Question");
  ClickAndWait("SealBox/Question");
  EXPECT_FALSE(Find("SealBox/Answer"));
}

TEST_F(PagesTest, AnAnswerStartsAsAuthoredAndTogglesAsTheNextFrameStarts) {
  Boot();
  OpenPage(PagePopupType::FAQ);
  const auto boxes = Find("FAQ")->GetComponentsInChildren<PopupPageBoxGroup>();
  ASSERT_EQ(boxes.size(), 5);
  for (const auto& box : boxes) EXPECT_THAT(Shown(*box), ElementsAre(false, true, false));

  // A copy opened by hand before Init is made, to show that Init takes the state it finds and does
  // not fold it.
  const Handle<PopupPageBoxGroup> open = Instantiate(*boxes[0], boxes[0]->Owner().Parent());
  open->Owner().Find("Answer")->SetActive(true);
  open->Owner().Find("Question/Unfold")->SetActive(false);
  open->Owner().Find("Question/Fold")->SetActive(true);
  const PopupPageBoxGroup::Init init(*open, {"Faq.Goal.Title", "GrownUps.About"}, KidLock::Instance());
  int changes = 0;
  const auto counting = init.visibilityChanged().Subscribe([&] { ++changes; });
  EXPECT_THAT(Shown(*open), ElementsAre(true, false, true));
  Toggle(*open);
  Toggle(*open);
  // Toggles are put off to the next frame and not merged: two of them give two changes and end in
  // the open state again.
  EXPECT_EQ(changes, 0);
  Step();
  EXPECT_EQ(changes, 2);
  EXPECT_THAT(Shown(*open), ElementsAre(true, false, true));
  init.Delete();
}

TEST_F(PagesTest, OnlyAnAnswerThatAsksForLinksGetsThemAtItsFirstToggle) {
  Boot();
  OpenPage(PagePopupType::FAQ);
  const auto links = [] {
    // Answers start folded, so inactive objects have to be searched too.
    return Find("FAQ")->GetComponentsInChildren<RichTextLinkHandler>(Inactive::Include);
  };
  const auto boxes = Find("FAQ")->GetComponentsInChildren<PopupPageBoxGroup>();
  EXPECT_THAT(links(), IsEmpty());
  const Handle<SceneObject> contact = boxes.back()->Owner().Find("Answer/Body");
  EXPECT_FALSE(contact->GetComponent<Text>()->raycast_target);
  // Three toggles unfold, fold and unfold again. The link handler must be added at the first and
  // not once more at the third.
  for (int round = 0; round < 3; ++round) {
    for (const auto& box : boxes) Toggle(*box);
    Step();
  }
  ASSERT_EQ(links().size(), 1);
  EXPECT_EQ(&links()[0]->Owner(), contact.Get());
  EXPECT_TRUE(contact->GetComponent<Text>()->raycast_target);
}

TEST_F(PagesTest, LettersGrowWithTheScreensLength) {
  struct Case {
    Vec2i screen;
    std::vector<float> policy, terms;  // Title, paragraph and note; header, title and paragraph.
  };
  const auto sizes = [](std::initializer_list<const char*> paths) {
    std::vector<float> found;
    for (const char* path : paths) found.push_back(TextAt(path).FontSize());
    return found;
  };
  // The longer side decides, whichever way the screen is turned. The middle case lies four ninths
  // of the way between the other two: the header gets 55 + 20 * 4/9 = 63.89 and the terms title 40
  // + 15 * 4/9 = 46.67. Sizes on the policy page are whole numbers, so 42 + 10 * 4/9 = 46.44 shows
  // as 46.
  for (const Case& each : {Case{{800, 800}, {42, 37, 35}, {55, 40, 35}},
                           Case{{720, 1280}, {46, 41, 39}, {63.89f, 46.67f, 41.67f}},
                           Case{{2000, 700}, {52, 47, 45}, {75, 55, 50}}}) {
    Screen::SetSize(each.screen);
    Boot();
    OpenPage(PagePopupType::PrivacyPolicy);
    EXPECT_EQ(sizes({"Collect/Title", "Collect/Body", "Content/Scope"}), each.policy);
    ClickAndWait("PrivacyPolicy/Close");
    OpenPage(PagePopupType::ToS);
    EXPECT_THAT(sizes({"Terms/Band/Header", "Audience/Title", "Audience/Body"}),
                testing::Pointwise(testing::FloatNear(0.01f), each.terms));
    // Each screen size needs a boot of its own, so the state of the last one is dropped.
    ResetAppWide();
  }
}

TEST_F(PagesTest, AnUnknownLinkIdLeadsNowhere) {
  // An unknown id gives None and an error that quotes it, so the caller has no address to open.
  EXPECT_EQ(LinksLibrary::GetLinkFromLinkId("Contact_Support"), None);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("not found for linkId \"Contact_Support\"")));
}

}  // namespace
}  // namespace tests
