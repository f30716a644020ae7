/*
 * Bakes small SVG drawings and made-up cell sizes, then checks what comes out. The AtlasStep tests
 * go the whole way: Svg wraps a drawing, AtlasOf bakes, joins and loads it, and PixelsOf reads a
 * sprite back from the texture that the atlas gives. The fault test stops at BakeSprites, which
 * has to throw. The Packing tests call Pack alone, which fills in corners and pages in the entries
 * and page ranges in the groups, and returns the page size and count.
 */
#include "tools/bake/art/atlas_step.h"

#include <gmock/gmock.h>

#include "engine/math/random.h"
#include "engine/platform/temporary_folder.h"
#include "engine/render/atlas.h"
#include "engine/render/texture.h"
#include "tools/bake/art/packing.h"
#include "tools/bake/files.h"

namespace bake {
namespace {

using namespace engine;

File Svg(const std::string& body, const std::string& attributes = "") {
  return {"art/toys/box.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-50 -50 400 300' " +
                                  attributes + ">\n" + body + "</svg>"};
}

// With no documents given, no scene or template names the sprites. The folder object ends with
// this call, before the caller locates anything, so the atlas must not depend on the folder
// outliving its constructor.
Atlas AtlasOf(const File& svg) {
  const TemporaryFolder folder;
  WriteFile(folder.Path() / kAtlasFile, JoinAtlas(BakeSprites(svg), {}).front().bytes);
  return Atlas(folder.Path() / kAtlasFile);
}

/// The sprite's pixels, and `rim` more on each side.
Bitmap PixelsOf(Atlas& atlas, const Sprite& sprite, int rim = 0) {
  const Bitmap page = atlas.Locate(sprite).texture->Read();
  const Vec2 size = page.Size();
  // The region is in fractions of the page, so it is scaled by the page's size and rounded to
  // whole pixels. The corner moves out by the rim once, and the size grows by it twice, for both
  // sides.
  return page.Cropped(Vec2i(glm::round(sprite.region.Min() * size)) - rim,
                      Vec2i(glm::round(sprite.region.Size() * size)) + 2 * rim);
}

TEST(AtlasStep, CutsEachGroupToItsOwnPaintAroundItsPivot) {
  Atlas atlas = AtlasOf(Svg(R"(
    <g id="body" data-pivot="100 200"><rect x="0" y="100" width="200" height="100" fill="#F00"/></g>
    <g id="lid" transform='translate(0 -200)'><rect y="100" width="50" height="300" fill="#00F" opacity=".5"/></g>)",
                            "data-unit='200'"));
  // Measured from the pivot in units of 200, with y upwards: the left edge is (0 - 100) / 200 =
  // -0.5, the rectangle's foot lies on the pivot at 0, and its height is 100 / 200 = 0.5.
  const Rect body = atlas.Find("toys/box/body")->Bounds();
  EXPECT_NEAR(body.x, -0.5f, 0.01f);
  EXPECT_NEAR(body.y, 0, 0.01f);
  EXPECT_NEAR(body.height, 0.5f, 0.02f);
  // Groups with ids become sprites of their own, so the drawing as a whole gives none.
  EXPECT_EQ(atlas.Find("toys/box"), nullptr);

  // The shift puts the lid at y -100 to 200, and the view box cuts it at -50, which leaves 50 by
  // 250. At 1.08 pixels to a drawing unit that is 54 by 270, with one clear pixel on each side.
  // The pixel read at (20, 250) lies where the body is painted too, so red would show there if the
  // groups were mixed.
  const Bitmap lid = PixelsOf(atlas, *atlas.Find("toys/box/lid"));
  EXPECT_EQ(lid.Size(), Vec2i(54 + 2, 270 + 2)) << "nothing beyond the view box";
  EXPECT_EQ(lid.At(0, 100), Pixel());
  EXPECT_EQ(lid.At(20, 250), (Pixel{0, 0, 128, 128})) << "premultiplied, and without the body under it";
}

TEST(AtlasStep, FillsAFrameToItsVeryEdgesAndRepeatsThemAround) {
  Atlas atlas = AtlasOf(Svg("<rect x='10' y='10' width='33' height='47' fill='#0F0'/>",
                            "data-frame='10 10 33 47' data-border='1 2 3 4' data-resolution='0.5'"));
  const Sprite& tile = *atlas.Find("toys/box");
  EXPECT_EQ(tile.size, Vec2(33, 47));
  EXPECT_EQ(tile.border, (Border{1, 2, 3, 4}));
  // At half resolution 33 by 47 comes to 17.82 by 25.38 pixels, rounded to 18 by 25. Still no edge
  // pixel may be partly covered, and the gutter must carry the same green, or tiles side by side
  // would show a seam.
  const Bitmap pixels = PixelsOf(atlas, tile, AtlasEntry::kGutter);
  EXPECT_EQ(pixels.Size(), Vec2i(18, 25) + 2 * AtlasEntry::kGutter);
  EXPECT_THAT(std::span(pixels.Data(), pixels.Size().x * pixels.Size().y),
              testing::Each(Pixel{0, 255, 0, 255}));
}

TEST(AtlasStep, NamesTheFileAndLineOfAFault) {
  const std::string dot = "<circle r='5'/></g>";
  // The circle is 10 across, so borders of 9 and 9 cannot fit in it. The last case leaves its
  // group open and expects no particular words, only the file and line in front.
  const std::pair<std::string, std::string> cases[] = {
      {"<g id='a' data-pivot='1'>" + dot, "data-pivot takes 2 numbers"},
      {"<g id='a' data-border='9 0 9 0'>" + dot, "data-border is larger"},
      {"<g id='a' data-resolution='0'>" + dot, "data-resolution must be positive"},
      {"<g id='a' data-frame='0 0 4000 10'>" + dot, "the sprite is over"},
      {"<g id='a'>" + dot + "<g id='a'>" + dot, "a second sprite"},
      {"<g id='a'/>", "the sprite paints nothing"},
      {"<g id='a'>", ""},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { BakeSprites(Svg(fault.first)); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StartsWith("content/art/toys/box.svg:2: " + fault.second)));
  }
}

TEST(Packing, WastesLittleAndLetsNoCellsOverlap) {
  // A fixed seed keeps the sizes, and so the share of the pages filled, the same from run to run.
  Random::Seed(1);
  std::vector<AtlasEntry> entries(700);
  for (AtlasEntry& entry : entries) entry.pixel_size = {Random::Range(5, 300), Random::Range(5, 300)};
  entries[0].pixel_size = {kLargestSprite, 700};
  std::vector<int> group_of(entries.size());
  // Every seventh entry goes to the second group, 100 of the 700, the largest among them.
  for (size_t i = 0; i < entries.size(); ++i) group_of[i] = i % 7 == 0 ? 1 : 0;
  std::vector<AtlasGroup> groups(2);
  const AtlasHeader header = Pack(entries, group_of, groups);

  const auto cell = [](const AtlasEntry& e) { return Rect::FromCorners(e.corner, e.corner + e.CellSize()); };
  float used = 0;
  for (const AtlasEntry& entry : entries) {
    used += cell(entry).width * cell(entry).height;
    // The larger of the two, taken for x and y apart, equals the page size only if the cell ends
    // within the page both ways.
    ASSERT_EQ(glm::max(entry.corner + entry.CellSize(), header.page_size), header.page_size);
    ASSERT_FALSE(cell(entry).Overlaps({0, 0, kWhiteCell, kWhiteCell})) << "the page's white cell";
    // A cell overlaps itself, so a count of one means that it meets no other on its page.
    ASSERT_EQ(1, std::ranges::count_if(entries, [&](const AtlasEntry& other) {
                return other.page == entry.page && cell(other).Overlaps(cell(entry));
              }));
  }
  EXPECT_GT(used / (header.page_count * header.page_size.x * header.page_size.y), 0.96f)
      << "cutting the gaps across, tallest first, filled 94 %";
  for (size_t i = 0; i < entries.size(); ++i) {
    const AtlasGroup& group = groups[group_of[i]];
    EXPECT_GE(entries[i].page, group.first_page);
    EXPECT_LT(entries[i].page, group.first_page + group.page_count) << "each group on pages of its own";
  }
  // The groups' pages follow one another without a gap and account for the whole count.
  EXPECT_EQ(groups[1].first_page, groups[0].page_count);
  EXPECT_EQ(groups[1].first_page + groups[1].page_count, header.page_count);
}

// A screen holds its groups' pages whole, so the pages are as small as leaves the least of them empty: here
// pages as wide as the largest would leave a third of each group's pages empty.
TEST(Packing, ChoosesThePageSizeThatLeavesTheLeastEmpty) {
  std::vector<AtlasEntry> entries(10);
  // The gutters are taken off so that each cell comes to 600. Each group has five: pages of two
  // cells would need three for a group and leave one place in six empty.
  for (AtlasEntry& entry : entries) entry.pixel_size = Vec2i(600 - 2 * AtlasEntry::kGutter);
  std::vector<int> group_of(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) group_of[i] = static_cast<int>(i % 2);
  std::vector<AtlasGroup> groups(2);
  const AtlasHeader header = Pack(entries, group_of, groups);
  EXPECT_EQ(header.page_count, 10);
  EXPECT_EQ(header.page_size, Vec2i(600 + AtlasEntry::kGrid, 600)) << "a cell and the white cell beside it";
}

// What counts first is the most that one screen holds at once. Two groups of two cells and one of one: on
// pages of one cell, a screen that holds the first two holds four pages, on pages of two cells side by side
// two, which are fewer pixels, though more in all.
TEST(Packing, ChoosesThePageSizeThatTakesLeastWhereTheMostIsHeld) {
  constexpr int kCell = 50 * AtlasEntry::kGrid;
  const Vec2i one_cell(kCell + AtlasEntry::kGrid, kCell), two_cells(2 * kCell + AtlasEntry::kGrid, kCell);
  const struct {
    std::vector<std::vector<int>> held_together;
    Vec2i page_size;
    int page_count;
  } cases[] = {
      {{}, one_cell, 5},
      {{{0, 1}, {2}}, two_cells, 3},
      {{{0}, {1}}, two_cells, 3},
      {{{2}}, one_cell, 5},
  };
  // The heights are equal, so widths in grid steps decide: 51 for one cell with the white cell
  // beside it, 101 for two. Holding groups 0 and 1 takes 4 * 51 = 204 against 2 * 101 = 202, and
  // holding either alone 102 against 101, so two cells win. Group 2 alone takes 51 against 101.
  // With nothing held together the sum counts, 5 * 51 = 255 against 3 * 101 = 303.
  for (const auto& [held_together, page_size, page_count] : cases) {
    std::vector<AtlasEntry> entries(5);
    for (AtlasEntry& entry : entries) entry.pixel_size = Vec2i(kCell - 2 * AtlasEntry::kGutter);
    const std::vector<int> group_of = {0, 0, 1, 1, 2};
    std::vector<AtlasGroup> groups(3);
    const AtlasHeader header = Pack(entries, group_of, groups, held_together);
    EXPECT_EQ(header.page_size, page_size) << testing::PrintToString(held_together);
    EXPECT_EQ(header.page_count, page_count) << testing::PrintToString(held_together);
  }
}

}  // namespace
}  // namespace bake
