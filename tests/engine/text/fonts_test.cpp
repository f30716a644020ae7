#include "engine/text/fonts.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/base/app_wide.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

GlyphId GlyphOf(const char* letter) {
  return LayOutText(letter, {}, {}).glyphs.at(0).id;
}

/// The coverage of row `line`, from the top, or with `column` of column `line`, from the left.
int CoverageOf(const GlyphPicture& picture, int line, bool column = false) {
  int sum = 0;
  for (int i = 0; i < (column ? picture.size.y : picture.size.x); ++i) {
    sum += picture.coverage[column ? i * picture.size.x + line : line * picture.size.x + i];
  }
  return sum;
}

// An "L" stands on the baseline with its stem at the left: its ink fills the box but for the one empty pixel
// all round, and more of it lies in the bottom row and the left column than in the top row and the right one.
TEST(Fonts, DrawsAGlyphTheRightWayUpInItsBox) {
  for (const float em : {11.f, 40.f, 101.6f}) {
    SCOPED_TRACE(em);
    const GlyphPicture picture = AppWide<Fonts>().Rasterise(GlyphOf("L"), em);
    const Vec2i size = picture.size;
    ASSERT_GT(glm::min(size.x, size.y), 2);
    ASSERT_EQ(picture.coverage.size(), static_cast<size_t>(size.x * size.y));
    EXPECT_EQ(picture.top_left.y - size.y, -1) << "one empty row below the baseline";

    for (const bool column : {false, true}) {
      const int last = (column ? size.x : size.y) - 1;
      EXPECT_EQ(CoverageOf(picture, 0, column), 0);
      EXPECT_EQ(CoverageOf(picture, last, column), 0);
      EXPECT_GT(CoverageOf(picture, 1, column), 0);
      EXPECT_GT(CoverageOf(picture, last - 1, column), 0);
    }
    EXPECT_GT(CoverageOf(picture, size.y - 2), CoverageOf(picture, 1)) << "its foot at the bottom";
    EXPECT_GT(CoverageOf(picture, 1, true), CoverageOf(picture, size.x - 2, true)) << "its stem at the left";
  }
}

// Every size of a font shares one face: each picture is drawn at its own size, whatever was drawn before.
TEST(Fonts, DrawsEachSizeAtItsOwnSize) {
  const GlyphId o = GlyphOf("o");
  const auto ink = [o](float em) {
    const GlyphPicture picture = AppWide<Fonts>().Rasterise(o, em);
    return std::pair(picture.size, std::reduce(picture.coverage.begin(), picture.coverage.end(), 0.));
  };
  const auto small = ink(20), large = ink(80);
  EXPECT_EQ(ink(20), small);
  EXPECT_NEAR(large.second / small.second, 16, 1);
  EXPECT_NEAR(static_cast<float>(large.first.x - 2) / static_cast<float>(small.first.x - 2), 4, 0.4);

  EXPECT_TRUE(AppWide<Fonts>().Rasterise(GlyphOf(" "), 40).coverage.empty());
}

}  // namespace
}  // namespace engine
