/*
 * Checks how changed rectangles are put together into fewer copies: two are joined when the pixels
 * that the joint rectangle adds cost less than the copy it saves. One test states exact results,
 * the other checks coverage over many rectangles.
 */
#include "engine/platform/screen_copies.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::UnorderedElementsAreArray;

Rect Box(float x, float y, float width, float height) {
  return {x, y, width, height};
}

TEST(FewerCopies, PutsTogetherOnlyWhatCostsLessThanACopy) {
  struct Case {
    const char* what;
    std::vector<Rect> changed;
    double pixels_per_copy;
    std::vector<Rect> copies;
  };
  // In the row, joining the first two gives 36x16 = 576 pixels for 512, 64 extra and under 100;
  // adding the third gives 896 for 832, again 64. The first and the third alone would cost 384
  // extra.
  const Case cases[] = {
      {"nothing", {}, 1000, {}},
      {"one", {Box(5, 6, 7, 8)}, 1000, {Box(5, 6, 7, 8)}},
      {"side by side", {Box(0, 0, 16, 16), Box(16, 0, 16, 16)}, 1, {Box(0, 0, 32, 16)}},
      {"far apart",
       {Box(0, 0, 16, 16), Box(500, 300, 16, 16)},
       1000,
       {Box(0, 0, 16, 16), Box(500, 300, 16, 16)}},
      // The gap of 16x16 pixels costs 256, less than a copy.
      {"a gap", {Box(0, 0, 16, 16), Box(32, 0, 16, 16)}, 300, {Box(0, 0, 48, 16)}},
      {"a gap dearer than a copy",
       {Box(0, 0, 16, 16), Box(32, 0, 16, 16)},
       200,
       {Box(0, 0, 16, 16), Box(32, 0, 16, 16)}},
      {"one inside another", {Box(0, 0, 64, 64), Box(8, 8, 4, 4)}, 0.5, {Box(0, 0, 64, 64)}},
      // The first two go together first, and the third then joins them.
      {"a row", {Box(0, 0, 16, 16), Box(20, 0, 16, 16), Box(40, 0, 16, 16)}, 100, {Box(0, 0, 56, 16)}},
      {"copies free", {Box(0, 0, 1, 1), Box(100, 100, 1, 1)}, 0, {Box(0, 0, 1, 1), Box(100, 100, 1, 1)}},
  };
  for (const Case& c : cases) {
    // The order of the copies is left open.
    EXPECT_THAT(FewerCopies(c.changed, c.pixels_per_copy), UnorderedElementsAreArray(c.copies)) << c.what;
  }
}

// Merging one pair can make another pair worth merging, and every changed pixel stays covered.
TEST(FewerCopies, CoversEveryChangedRectangle) {
  std::vector<Rect> changed;
  // The remainders spread the rectangles out the same way on each run, with widths of 16, 32 and
  // 48.
  for (int i = 0; i < 48; ++i) changed.push_back(Box((i * 37) % 1200, (i * 53) % 700, 16 + i % 3 * 16, 16));
  const std::vector<Rect> copies = FewerCopies(changed, 30'000);
  EXPECT_LT(copies.size(), changed.size());
  for (const Rect& rect : changed) {
    // One copy has to hold the whole rectangle; being covered by two together does not count.
    const bool covered = std::ranges::any_of(copies, [&](const Rect& copy) {
      return copy.x <= rect.x && copy.y <= rect.y && copy.Max().x >= rect.Max().x &&
             copy.Max().y >= rect.Max().y;
    });
    EXPECT_TRUE(covered) << rect.x << "," << rect.y;
  }
}

}  // namespace
}  // namespace engine
