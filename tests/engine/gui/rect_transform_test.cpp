/*
 * Checks where rectangles lie for given anchors, margins and sizes, and how they answer changes of
 * window, parent and content. A test shows scene text on a canvas, changes something, and compares
 * PlaceOf, which gives left, top, width and height in canvas units, with top counted down from the
 * parent's upper edge. Where a test sets no window of its own, the numbers work out for a canvas
 * 2000 units wide and 1240 high.
 */
#include "engine/gui/image.h"
#include "engine/scene/templates.h"
#include "tests/engine/gui/gui_test.h"

namespace engine {
namespace {

using tests::IsNear;
using Rectangles = tests::GuiTest;

TEST_F(Rectangles, AnchorsFollowTheWindow) {
  Show(R"(Corner: {position: [-40, -30], RectTransform: {anchor: TopRight, size: [100, 50]}},
          Bar: {RectTransform: {anchor: StretchBottom, size: [0, 200], margins: [10, 0, 30, 0]}},
          Page: {RectTransform: {anchor: Stretch, margins: [10, 20, 30, 40]},
                 children: {Half: {RectTransform: {anchor_min: [0.5, 0], anchor_max: [1, 1]}}}})");
  // A window of 4:3 or wider gives a canvas 1240 units high. The square one keeps the 4:3 width of
  // about 1653 units and grows in height instead, so it is 1653 both ways.
  const std::pair<Vec2i, Vec2> windows[] = {{{1024, 768}, {1240 * 4.f / 3, 1240}},
                                            {{2520, 1080}, {1240 * 21.f / 9, 1240}},
                                            {{600, 600}, Vec2(1240 * 4.f / 3)}};
  for (const auto& [pixels, units] : windows) {
    Screen::SetSize(pixels);
    Step();
    EXPECT_THAT(PlaceOf("Corner"), Is(units.x - 140, 30, 100, 50));
    EXPECT_THAT(PlaceOf("Bar"), Is(10, units.y - 200, units.x - 40, 200));
    EXPECT_THAT(PlaceOf("Page"), Is(10, 20, units.x - 40, units.y - 60));
    EXPECT_THAT(PlaceOf("Page/Half"), Is(units.x / 2 - 20, 0, units.x / 2 - 20, units.y - 60));
  }
}

TEST_F(Rectangles, ACanvasFitsTheRectangleThatItHasNow) {
  Show("");
  DestroyImmediate(canvas->GetComponent<RectTransform>());
  Screen::SetSize({1024, 768});
  Step();
  ASSERT_TRUE(canvas->GetComponent<RectTransform>());
  EXPECT_EQ(canvas->GetComponent<RectTransform>()->Size(), Vec2(1240 * 4.f / 3, 1240));
}

TEST_F(Rectangles, LocalPositionAnchoredPositionAndOffsetsAreOneValue) {
  Show("Box: {RectTransform: {anchor: TopLeft, size: [100, 50]}}");
  RectTransform& box = Get("Box");
  box.Owner().SetLocalPosition({-900, 600, 3});
  // The canvas has its upper left corner at (-1000, 620) from its centre, so -900 + 1000 = 100 and
  // 600 - 620 = -20.
  EXPECT_EQ(box.AnchoredPosition(), Vec2(100, -20));
  box.SetOffsetMin({60, -100});
  EXPECT_THAT(PlaceOf("Box"), Is(60, 20, 140, 80));
  // New anchors keep the anchored position (60, -20), not the place on screen. Measured from the
  // centre, it is the local position itself, and the depth of 3 stays.
  box.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  EXPECT_EQ(box.Owner().LocalPosition(), Vec3(60, -20, 3));
}

TEST_F(Rectangles, CopiesAndMovesBetweenParentsKeepTheirPlace) {
  Show("Box: {RectTransform: {size: [400, 200]}}");
  AddTemplate(
      "tag",
      "{name: Tag, position: [0, -5], RectTransform: {anchor: StretchTop, size: [0, 30], margins: 10}}");
  const auto first = Instantiate(Templates::Get("tag"), canvas);
  const auto second = Instantiate(*first, canvas->Find("Box"));
  // The top of 5 comes from the position's y of -5; of the margins only left and right count here.
  EXPECT_THAT(PlaceOf("Tag"), Is(10, 5, 1980, 30));
  EXPECT_THAT(PlaceOf("Box/Tag"), Is(10, 5, 380, 30));

  const Vec3 on_screen = second->Position();
  second->SetParent(canvas, Keep::WorldPose);
  EXPECT_THAT(second->Position(), IsNear(on_screen));
  first->SetParent(canvas->Find("Box"), Keep::LocalPose);
  EXPECT_THAT(PlaceOf("Box/Tag"), Is(10, 5, 380, 30));
}

TEST_F(Rectangles, AnImageFillsInTheSizeThatIsNotGiven) {
  // A size of zero counts as not given and follows the sprite's proportions: 100 * 80 / 40 = 200.
  // A stretched width does not scale the height, which stays the sprite's 40.
  const std::pair<const char*, Vec2> cases[] = {{"{}", {80, 40}},
                                                {"{size: [0, 100]}", {200, 100}},
                                                {"{size: [10, 20]}", {10, 20}},
                                                {"{anchor: StretchTop}", {2000, 40}}};
  Show("");
  for (const auto& [rect, size] : cases) {
    const auto object = Make(fmt::format("RectTransform: {}", rect), canvas);
    object->AddComponent<Image>([](Image& image) {
      image.SetSprite(std::make_shared<Sprite>(Sprite{.size = {80, 40}}));
    });
    EXPECT_EQ(object->GetComponent<RectTransform>()->Size(), size) << rect;
  }
}

/// Answers every change of size by making its rectangle square.
struct Squarer : Component {
  void OnRectSizeChanged() override {
    EXPECT_FALSE(std::exchange(busy, true));
    RectTransform& rect = *GetComponent<RectTransform>();
    seen.push_back(rect.Size());
    // This change is made inside the handler, so its announcement has to wait until the handler
    // returns. The second call sets 30 to 30, which is no change and ends the chain.
    rect.SetSize(kVertical, rect.Size().x);
    busy = false;
  }

  std::vector<Vec2> seen;
  bool busy = false;
};

TEST_F(Rectangles, OnlyARealChangeOfSizeIsAnnouncedAndNeverReentrantly) {
  Show("Box: {RectTransform: {size: [10, 10]}}");
  RectTransform& box = Get("Box");
  const auto squarer = box.Owner().AddComponent<Squarer>();
  // Neither this nor the next call alters the size of 10 by 10, so neither is announced.
  box.SetPivot({0, 0});
  box.SetSizeDelta({10, 10});
  box.SetSize(kHorizontal, 30);
  Step();
  EXPECT_EQ(squarer->seen, (std::vector<Vec2>{{30, 10}, {30, 30}}));
}

}  // namespace
}  // namespace engine
