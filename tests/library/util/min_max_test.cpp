/*
 * Checks ranges whose ends are reversed or equal, and the rounding and drawing of whole numbers.
 */
#include "library/util/min_max.h"

#include <gmock/gmock.h>

#include <set>

namespace library {
namespace {

TEST(MinMax, IsDefinedForReversedAndEmptyRanges) {
  const MinMaxFloat reversed{5, 1};
  EXPECT_TRUE(reversed.Contains(3));
  EXPECT_FALSE(reversed.Contains(1) || reversed.Contains(5));
  // The first end is compared first and settles it: 3 < 5 gives 5. 7 passes that and exceeds 1,
  // giving 1.
  EXPECT_EQ(reversed.Clamp(3), 5);
  EXPECT_EQ(reversed.Clamp(7), 1);
  EXPECT_EQ(reversed.Lerp(0.5f), 3);
  EXPECT_EQ(MinMaxFloat(2, 2).InverseLerp(9), 0);
  // A factor of 2 is held to 1.
  EXPECT_EQ(MinMaxVector2({0, 0}, {10, 20}).LerpXY(2, 0.5f), Vec2(10, 10));
}

TEST(MinMax, WholeNumbersRoundToEvenAndReachBothEnds) {
  // 1.5 and 2.5 both become 2.
  EXPECT_EQ(MinMaxInt(0, 3).Lerp(0.5f), 2);
  EXPECT_EQ(MinMaxInt(0, 5).Lerp(0.5f), 2);
  std::set<int> drawn;
  for (int i = 0; i < 500; ++i) drawn.insert(MinMaxInt(1, 3).Random());
  EXPECT_THAT(drawn, testing::ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace library
