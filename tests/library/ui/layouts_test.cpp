/*
 * Lays out small scenes built from text and checks the places and sizes that result, along with
 * links and pooled lists. Many checks follow a Step(), which lets layouts settle; where a check
 * comes straight after a change, the change has to act at once. NameAfter() writes a value into
 * the name of its copy, which lets ActiveChildren() and Find() tell the visuals apart. The second
 * half covers DynamicLayout, which shows visuals just for entries in view and returns borrowed
 * ones to their pool.
 */
#include "engine/gui/canvas.h"
#include "engine/gui/text.h"
#include "engine/platform/links.h"
#include "engine/render/texture.h"
#include "library/reactive/rx_ref.h"
#include "library/ui/layout_fitters.h"
#include "library/ui/pooled_items_controller.h"
#include "library/ui/rich_text_links.h"
#include "library/ui/scroll_rect_extension.h"
#include "library/ui/wrapped_item.h"
#include "tests/support/scene_test.h"

namespace library {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using tests::IsNear;
using Layouts = tests::SceneTest;

// Lists direct children in sibling order and leaves out inactive ones, so hidden templates do not
// show up.
std::vector<std::string> ActiveChildren(const SceneObject& parent) {
  std::vector<std::string> names;
  for (const auto& child : parent.Children()) {
    if (child->IsActiveSelf()) names.push_back(child->Name());
  }
  return names;
}

void NameAfter(const std::string& name, Component& copy, const ITracker&) {
  // Named before the throw, so a copy whose set-up failed can still be recognised.
  copy.Owner().SetName(name);
  if (name == "bad") throw std::runtime_error("bad set-up");
}

TEST_F(Layouts, FittersKeepThePicturesProportions) {
  const auto parent = Make(R"(
    RectTransform: {size: [400, 400]}
    children: {P: {RectTransform: {size: [300, 50]}, RawImage: {}, AspectRatioFitterForRawImage: {}}})");
  parent->GetComponentInChildren<RawImage>()->texture =
      Sprite::Of(std::make_shared<Texture>(Vec2i(200, 100)));
  const auto fitter = parent->GetComponentInChildren<PictureAspectFitter>();
  using enum AspectMode;
  // The picture is twice as wide as high. By width, 300 / 2 = 150. To cover 400 x 400, a height of
  // 400 asks for a width of 800. To fit inside, a width of 400 leaves a height of 200.
  for (const auto& [mode, size] : {std::pair{AspectMode::None, Vec2(300, 50)},
                                   {WidthControlsHeight, {300, 150}},
                                   {EnvelopeParent, {800, 400}},
                                   {FitInParent, {400, 200}}}) {
    fitter->SetAspectMode(mode);
    EXPECT_THAT(fitter->GetRect().Size(), IsNear(size));
    Step(2);
    EXPECT_EQ(fitter->Sizes(kVertical).preferred, size.y);
  }
  // Now the height is the limit: 100 high is 200 wide.
  parent->GetComponent<RectTransform>()->SetSizeDelta({400, 100});
  EXPECT_THAT(fitter->GetRect().Size(), IsNear(Vec2(200, 100)));
}

TEST_F(Layouts, PassthroughWaitsForAChildWithWishes) {
  const auto parent = Make("{LayoutSizePassthrough: {}, children: {Plain: {}}}");
  const auto passthrough = parent->GetComponent<LayoutSizePassthrough>();
  Step();
  // -1 means no wish; the plain child has none to pass on.
  EXPECT_EQ(passthrough->Sizes(kHorizontal).preferred, -1);
  const auto first = Make("LayoutElement: {preferred: [30, 40]}", parent);
  Make("LayoutElement: {preferred: [50, 60]}", parent);
  Step();
  // The first child with wishes wins, so the 60 of the second is not taken.
  EXPECT_EQ(passthrough->Sizes(kVertical).preferred, 40);
  EXPECT_EQ(first->GetComponent<RectTransform>()->Size(), Vec2(30, 40));
}

TEST_F(Layouts, TheShortLastRowOfAGridIsCentred) {
  const auto grid = Make(R"(
    RectTransform: {size: [500, 500]}
    GridLayoutCentered: {align: Center, constraint: FixedColumnCount, constraint_count: 3})");
  for (int i = 0; i < 7; ++i) Make("RectTransform: {}", grid);
  Step();
  // Seven cells in three columns leave one for the last row. Cell 3 opens the second row at x
  // -100, while cell 6 sits alone at x 0.
  EXPECT_THAT(grid->Child(3).LocalPosition(), IsNear(Vec3(-100, 0, 0)));
  EXPECT_THAT(grid->Child(6).LocalPosition(), IsNear(Vec3(0, -100, 0)));
}

TEST_F(Layouts, ASidewaysDragOfAListTurnsThePager) {
  const auto pager = Make(R"(
    RectTransform: {size: [100, 100]}
    ScrollView: {horizontal: true, vertical: false}
    children:
      Pages:
        RectTransform: {anchor: TopLeft, size: [300, 100]}
        ScrollRectExtension: {}
        children: {Rows: {RectTransform: {anchor: TopLeft, size: [100, 300]}}})");
  const auto list = pager->GetComponentInChildren<ScrollRectExtension>();
  const auto drag = [&](Vec2 delta) {
    const PointerEvent event{.delta = delta};
    list->OnDragPrepare(event);
    list->OnDragStart(event);
    list->OnDragMove(event);
    list->OnDragEnd(event);
    return Vec2(pager->GetComponent<ScrollView>()->NormalizedPosition().x, list->NormalizedPosition().y);
  };
  // More sideways than upright, so the pager gets it: its pages are 300 wide in a view of 100, and
  // 50 of the hidden 200 are 0.25. The list stays at its top, which is 1.
  EXPECT_THAT(drag({-50, 20}), IsNear(Vec2(0.25f, 1)));
  // An even drag goes to the list: 1 - 50 / 200 = 0.75, and the pager keeps its 0.25.
  EXPECT_THAT(drag({-50, 50}), IsNear(Vec2(0.25f, 0.75f)));
}

TEST_F(Layouts, LinksAreReportedAndOnlyWebAddressesOpened) {
  const auto label = Make("{Text: {}, RichTextLinkHandler: {}, RichTextOpenWebLinks: {_text: .}}");
  std::vector<std::string> reported, opened;
  label->GetComponent<RichTextLinkHandler>()->onLinkClicked().Subscribe(
      [&](const std::string& id) { reported.push_back(id); });
  Links::Intercept([&](const std::string& url) { opened.push_back(url); });
  for (const char* id : {"HTTPS://a.test", "mailto:a@a.test", "file:///bin/sh"}) {
    label->GetComponent<Text>()->SetText(fmt::format("<link=\"{}\">here</link>", id));
    for (const auto& handler : label->GetComponents<IClickHandler>()) {
      handler->OnClicked({.position = {0, 0}});
      // Far from the text and so on no link; it must add nothing to either list.
      handler->OnClicked({.position = {0, 500}});
    }
  }
  EXPECT_THAT(reported, ElementsAre("HTTPS://a.test", "mailto:a@a.test", "file:///bin/sh"));
  EXPECT_THAT(opened, ElementsAre("HTTPS://a.test"));
}

TEST_F(Layouts, PooledItemsFollowTheirList) {
  namespace Items = PooledItemsController;
  const auto parent = Make("children: {Word: {RectTransform: {}}, Number: {RectTransform: {}}}");
  const auto templates = parent->GetComponentsInChildren<RectTransform>();
  const RxRef<std::vector<std::string>> list({"a", "7", "?", "a"});
  const DisposableTracker tracker;
  // The readers are tried in order: 7 would also pass as text, but goes to the number template.
  // The question mark passes neither, so it is reported and left out. The two equal entries get a
  // copy each.
  Items::SetupSimpleItemsPoolOf2(
      list, [](const std::string& text) { return Option<int>(ParseNumber<int>(text)); },
      [](const std::string& text) { return Opt(text != "?", text); },
      Items::TemplateEntrySameParent<int>(templates[1],
                                          [](int, Component& copy, auto&) { copy.Owner().SetName("#"); }),
      Items::TemplateEntrySameParent<std::string>(templates[0], NameAfter), tracker);
  EXPECT_THAT(ActiveChildren(*parent), ElementsAre("a", "#", "a"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Unexpected data type: `?`, should be: `int` or `")));

  list.Set({"b", "bad"});
  Step();
  // The second copy stays although its set-up threw.
  EXPECT_THAT(ActiveChildren(*parent), ElementsAre("b", "bad"));
  EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("bad set-up")));
  tracker.Dispose();
  Step();
  EXPECT_EQ(parent->ChildCount(), 2);

  Items::SetupSimpleItemsPoolOf1(RxRef<std::vector<std::string>>({"c"}),
                                 Items::TemplateEntry<std::string>(templates[0], parent, NameAfter), tracker);
  EXPECT_THAT(ActiveChildren(*parent), ElementsAre("c"));
  // Disposed by hand, since a tracker that is lost with entries logs an error.
  tracker.Dispose();
}

class DynamicLayoutTest : public tests::SceneTest {
 protected:
  static auto Item(std::string name, Handle<RectTransform> original) {
    return WrappedItemFn::A(std::move(name), original, NameAfter);
  }
  Vec2 PlaceOf(std::string_view name) const { return content.Find(name)->LocalPosition(); }

  // Has to be declared first, because `content` and `layout` are initialised from it.
  Handle<SceneObject> view = Make(R"(
    RectTransform: {size: [410, 128]}
    ScrollView: {}
    DynamicLayout: {_scrollView: ., _spacingX: 10, _spacingY: 4, _paddingLeft: 10}
    children: {Content: {RectTransform: {anchor: TopLeft, size: [410, 0]}}})");
  SceneObject& content = view->Child(0);
  Handle<DynamicLayout> layout = view->GetComponent<DynamicLayout>();
  Handle<RectTransform> tile = Make("RectTransform: {size: [100, 60]}")->GetComponent<RectTransform>();
  Handle<RectTransform> row =
      Make("RectTransform: {anchor: StretchHorizontal, size: [0, 60]}")->GetComponent<RectTransform>();
};

TEST_F(DynamicLayoutTest, EntriesFlowAndOnlyThoseInViewAreShown) {
  for (const char* name : {"a", "b", "c", "d"}) layout->Add(Item(name, tile));
  for (const char* name : {"e", "f", "g"}) layout->Add(Item(name, row));
  Step();
  // The view is 128 high and rows are 60 + 4 = 64 apart. The top of e is at 2 * 64 = 128, which
  // still counts as in view; f starts at 192.
  EXPECT_THAT(ActiveChildren(content), ElementsAre("a", "b", "c", "d", "e"));
  EXPECT_EQ(PlaceOf("c"), Vec2(300, -30));
  // Tiles are centred 120 apart from x 60 on, so a fourth would be at 420, beyond the width of
  // 410, and wraps.
  EXPECT_EQ(PlaceOf("d"), Vec2(60, -94));
  EXPECT_EQ(PlaceOf("e"), Vec2(210, -158));
  // A stretched row fills 410 less the padding of 10, hence the centre of e at 10 + 200 = 210.
  EXPECT_EQ(content.Find("e")->GetComponent<RectTransform>()->Size().x, 400);

  // Compared with a fresh item, so equality goes by content and not by identity. b is in the top
  // row, which is position 1.
  EXPECT_EQ(layout->FindNormalizedVerticalPosition([&](auto& entry) { return entry == *Item("b", tile); }),
            Some(1.f));
  EXPECT_FALSE(layout->FindNormalizedVerticalPosition([](auto&) { return false; }));
  view->GetComponent<ScrollView>()->SetVerticalNormalizedPosition(0);
  Step();
  EXPECT_THAT(ActiveChildren(content), ElementsAre("f", "g"));
}

TEST_F(DynamicLayoutTest, AnEqualEntryReplacesAndANewOneFillsTheGap) {
  for (const char* name : {"a", "b", "c"}) layout->Add(Item(name, tile));
  Step();
  // Equal to the b already there, so it replaces that one and the count stays at 3.
  layout->Add(Item("b", tile));
  layout->Remove(*Item("a", tile));
  // z takes the gap that a left at x 60, not a place after c.
  layout->Add(Item("z", tile));
  Step();
  EXPECT_EQ(content.ChildCount(), 3);
  EXPECT_THAT((std::array{PlaceOf("z").x, PlaceOf("b").x, PlaceOf("c").x}), ElementsAre(60, 180, 300));

  using Tile = WrappedItem<std::string, RectTransform>;
  layout->maybeSorting = [](auto& a, auto& b) {
    return static_cast<const Tile&>(a).value < static_cast<const Tile&>(b).value;
  };
  layout->Add(Item("a", tile));
  Step();
  // Sorted as a, b, c, z, the last is fourth and wraps to the second row.
  EXPECT_EQ(PlaceOf("z"), Vec2(60, -94));
  layout->Clear();
  Step();
  EXPECT_EQ(content.ChildCount(), 0);
}

TEST_F(DynamicLayoutTest, ABorrowedVisualGoesBackEvenIfItsSetUpThrew) {
  struct Pool : IObjectPool<RectTransform> {
    // Hands out its one spare and is then empty, so `spare` tells whether the visual is out or
    // back.
    Handle<RectTransform> Get() override { return std::exchange(spare, nullptr); }
    void Release(Handle<RectTransform> copy) override { spare = copy; }
    Handle<RectTransform> spare;
  };
  const auto pool = std::make_shared<Pool>();
  pool->spare = Instantiate(*tile);
  layout->Add(WrappedItemFn::A(std::string("bad"), tile, pool, NameAfter));
  layout->Remove(*Item("bad", tile));  // Of another kind, and so not equal.
  Step();
  // The entry is still there and its visual still out: neither the failed set-up nor the unequal
  // Remove() returned it.
  EXPECT_FALSE(pool->spare);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("bad set-up")));
  // Destroying the layout with its entry must give the visual back, or the pool would lose it.
  DestroyImmediate(view);
  EXPECT_TRUE(pool->spare);
}

}  // namespace
}  // namespace library
