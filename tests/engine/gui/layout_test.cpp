/*
 * Checks where rows, columns, grids and mirrored cards put their children. Each test shows a small
 * tree, lets a frame pass for the layout and compares places measured from the top left corner of
 * the parent. It then changes a size, a text, a child or the reading direction and checks that the
 * layout follows. The expected numbers can be worked out by hand from the sizes, padding and
 * spacing in the tree.
 */
#include "engine/gui/follow_text_direction.h"
#include "engine/gui/grid_layout_group.h"
#include "engine/gui/text.h"
#include "tests/engine/gui/gui_test.h"

namespace engine {
namespace {

using Layouts = tests::GuiTest;

TEST_F(Layouts, ARowSharesSpareRoomAndGivesWayDownToTheMinimum) {
  Show(
      R"(Row: {RectTransform: {size: [700, 100]}, HorizontalLayoutGroup: {padding: 10, spacing: 20, align: Left},
          children: {Fixed: {RectTransform: {size: [100, 40]}},
                     Soft: {LayoutElement: {min: [50, 20], preferred: [250, -1]}},
                     Aside: {LayoutElement: {ignore_layout: true}},
                     Spring: {LayoutElement: {flexible: [1, 1]}}}})");
  EXPECT_THAT(PlaceOf("Row/Fixed"), Is(10, 30, 100, 40));
  EXPECT_THAT(PlaceOf("Row/Soft"), Is(130, 40, 250, 20));
  // Spring takes what is left: it starts at 10 + 100 + 20 + 250 + 20 = 400 and runs to the padding
  // at 690. Aside takes no part and adds no spacing.
  EXPECT_THAT(PlaceOf("Row/Spring"), Is(400, 10, 290, 80));

  Get("Row").SetSize(kHorizontal, 310);
  Step();
  // Of 310 units, 290 lie within the padding. Two gaps and Fixed take 140 of them, so Soft shrinks
  // from 250 to 150 and Spring gets nothing.
  EXPECT_THAT(PlaceOf("Row/Soft"), Is(130, 40, 150, 20));
  canvas->Find("Row/Fixed")->SetActive(false);
  Step();
  // The hidden child gives up its gap as well: 290 - 20 leaves 270, enough for all of Soft's 250.
  EXPECT_THAT(PlaceOf("Row/Soft"), Is(10, 40, 250, 20));
}

TEST_F(Layouts, NestedColumnsGrowWithTheirWrappedTextInOneFrame) {
  Show(
      R"(Page: {RectTransform: {size: [2000, 0]}, VerticalLayoutGroup: {stretch: true}, ContentSizeFitter: {},
          children: {Box: {VerticalLayoutGroup: {padding: 10, stretch: true},
                           children: {Body: {Text: {text: Plasters and bandages, font_size: 100}}}},
                     Footer: {RectTransform: {size: [0, 50]}}}})");
  // One line of text is 130 high here, and with the padding of 10 above and below, Box is 150.
  EXPECT_THAT(PlaceOf("Page/Footer"), Is(0, 150, 2000, 50));

  Get("Page").SetSize(kHorizontal, 900);
  Step();
  // The narrower page breaks the text into two lines: 2 * 130 + 20 = 280.
  EXPECT_THAT(PlaceOf("Page/Footer"), Is(0, 280, 900, 50));
  // The text must wrap at its full size, not shrink to fit.
  EXPECT_EQ(Get<Text>("Page/Box/Body").GetLayout().scale, 1);

  Get<Text>("Page/Box/Body").SetText("Rest");
  Layout::RebuildNow(*canvas);
  // Without a frame in between, the page is already down to one line: 150 + 50.
  EXPECT_FLOAT_EQ(Get("Page").Size().y, 200);

  canvas->Find("Page/Footer")->SetAsFirstSibling();
  Step();
  EXPECT_THAT(PlaceOf("Page/Box"), Is(0, 50, 900, 150));
  Destroy(canvas->Find("Page/Footer"));
  Step(2);
  EXPECT_FLOAT_EQ(Get("Page").Size().y, 150);
}

TEST_F(Layouts, AMarkerLeadsItsLineFromTheSideWhereTheTextStarts) {
  Show(
      R"(Row: {RectTransform: {size: [700, 100]}, VerticalLayoutGroup: {padding: [100, 10], stretch: true},
          children: {Title: {Text: {text: Hello, align: Left}},
                     Marker: {position: [30, 0], RectTransform: {anchor: Left, size: [40, 40]},
                              LayoutElement: {ignore_layout: true}, FollowTextDirection: {text: Title}}}})");
  // In a row 700 wide, the marker's place from the right is 700 - 30 - 40 = 630. The last words
  // check that it returns.
  for (const auto& [words, left] : {std::pair("Hello", 30.f), {"مرحبا بكم", 630}, {"Hi", 30}}) {
    Get<Text>("Row/Title").SetText(words);
    Step();
    EXPECT_THAT(PlaceOf("Row/Marker"), Is(left, 30, 40, 40)) << words;
  }
}

TEST_F(Layouts, ACardMirrorsWholeForARightToLeftLanguageAndComesBackExactly) {
  Show(
      R"(Card: {RectTransform: {size: [1000, 400]}, FollowTextDirection: {children: true},
           children: {Picture: {position: [-300, 0], RectTransform: {size: [200, 200]}},
                      Close: {position: [-20, -20], RectTransform: {anchor: TopRight, size: [80, 80]}},
                      Row: {RectTransform: {anchor: StretchBottom, size: [0, 100]},
                            HorizontalLayoutGroup: {padding: [10, 0, 50, 0], spacing: 20},
                            children: {First: {RectTransform: {size: [100, 100]}},
                                       Second: {RectTransform: {size: [200, 100]}}}},
                      Keypad: {position: [300, 0], RectTransform: {size: [300, 100]}, FollowTextDirection: {},
                               children: {One: {position: [-100, 0], RectTransform: {size: [100, 100]}}}},
                      Name: {position: [250, 150], RectTransform: {size: [400, 80]}, Text: {text: Moon, align: Left}}}})");
  struct Case {
    const char* path;
    float left_to_right, right_to_left;  // The left edges.
  };
  // Mirrored, a left edge becomes the parent's width less the old edge and the child's own width:
  // Picture goes from 100 to 1000 - 100 - 200 = 700. One stays at 0, since Keypad has its own
  // FollowTextDirection, without `children`, and keeps its inside as it is. Late must have been
  // made before these are checked.
  const Case cases[] = {
      {"Card/Picture", 100, 700},    {"Card/Close", 900, 20},  {"Card/Row/First", 10, 890},
      {"Card/Row/Second", 130, 670}, {"Card/Keypad", 650, 50}, {"Card/Keypad/One", 0, 0},
      {"Card/Late", 150, 750},
  };
  const auto expect_all = [&](bool right_to_left) {
    for (const Case& place : cases) {
      EXPECT_FLOAT_EQ(PlaceOf(place.path).x, right_to_left ? place.right_to_left : place.left_to_right)
          << place.path << (right_to_left ? " right to left" : " left to right");
    }
    // The pen is left of zero when the name starts at the left and right of zero once it is
    // mirrored.
    const float start = Get<Text>("Card/Name").GetLayout().glyphs.front().pen.x;
    EXPECT_EQ(start > 0, right_to_left) << "the Latin name starts at " << start;
  };

  Make("{name: Late, position: [-300, 100], RectTransform: {size: [100, 100]}}", canvas->Find("Card"));
  Step();
  expect_all(false);
  FollowTextDirection::SetAppRightToLeft(true);
  Step();
  expect_all(true);
  // What comes into a mirrored card comes mirrored.
  Destroy(canvas->Find("Card/Late"));
  Make("{name: Late, position: [-300, 100], RectTransform: {size: [100, 100]}}", canvas->Find("Card"));
  Step();
  expect_all(true);
  FollowTextDirection::SetAppRightToLeft(false);
  Step();
  // Late was made in the mirrored card, yet it too must land on its unmirrored place, 150.
  expect_all(false);
}

TEST_F(Layouts, AGridPlacesItsLastChild) {
  // The last of five children has index 4. Three columns fit, 3 * 100 + 2 * 10 = 320 of 350, which
  // puts it in the second row and column, at (110, 60). Aligned to the bottom right, the block of
  // 320 by 110 moves by 30 and 90. A fixed count is 2 unless given, and a count of 0 works as 1,
  // so that the child comes fifth in a single column, at 4 * 60 = 240.
  const std::pair<const char*, Vec2> cases[] = {
      {"", {110, 60}},
      {"align: BottomRight", {140, 150}},
      {"start_corner: LowerRight", {110, 0}},
      {"start_axis: Vertical", {110, 60}},
      {"constraint: FixedColumnCount", {0, 120}},
      {"constraint: FixedRowCount, start_axis: Vertical", {220, 0}},
      {"constraint: FixedColumnCount, constraint_count: 0", {0, 240}},
  };
  for (const auto& [fields, corner] : cases) {
    Show(fmt::format(R"(Grid: {{RectTransform: {{size: [350, 200]}},
                                GridLayoutGroup: {{cell_size: [100, 50], spacing: [10, 10], {}}}}})",
                     fields));
    for (int i = 0; i < 5; ++i) Make(fmt::format("{{name: Cell{}, Image: {{}}}}", i), canvas->Find("Grid"));
    Step();
    EXPECT_THAT(PlaceOf("Grid/Cell4"), Is(corner.x, corner.y, 100, 50)) << fields;
  }
}

}  // namespace
}  // namespace engine
