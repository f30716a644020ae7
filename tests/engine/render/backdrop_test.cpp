/*
 * Asks a `Backdrop` picture by picture whether it is worth using and what to do with a region.
 * `Begin` weighs the screen, `Choose` goes by the keys that tiles want now and wanted before, and
 * `LetsGo` reports once that the held image can go. The order of calls matters: a key is drawn
 * first, then filled, then copied.
 */
#include "engine/render/backdrop.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Vec2i kSize{512, 256}, kTiles{32, 16};
constexpr Backdrop::Tiles kRegion{0, 0, 2, 1};

/// The keys that the tiles want: `key` in the region's, none elsewhere.
std::vector<uint64_t> Wanting(uint64_t key) {
  std::vector<uint64_t> wanted(kTiles.x * kTiles.y, 0);
  // Tiles lie row by row, so the first two are those of `kRegion`.
  wanted[0] = wanted[1] = key;
  return wanted;
}

TEST(BackdropTest, AScreenIsCopiedFromItOnlyWhileItSavesEnoughAndLetsItGoOtherwise) {
  Backdrop backdrop;
  const auto worthy = [&](float still) { return backdrop.Begin(kSize, kTiles, still); };
  for (int i = 0; i < 200; ++i) ASSERT_FALSE(worthy(Backdrop::kLeastWorth / 2)) << "too little to save";
  int pictures = 0;
  while (!worthy(2 * Backdrop::kLeastWorth)) ASSERT_LT(++pictures, 200);
  EXPECT_GT(pictures, 10) << "weighed over a while, not at once";
  EXPECT_EQ(backdrop.Choose(kRegion, Wanting(3)), Backdrop::Use::kDrawn) << "not wanted before";
  EXPECT_EQ(backdrop.Choose(kRegion, Wanting(3)), Backdrop::Use::kFilledAndCopied);
  EXPECT_EQ(backdrop.Choose(kRegion, Wanting(3)), Backdrop::Use::kCopied);
  EXPECT_FALSE(backdrop.LetsGo());
  for (int i = 0; i < 200; ++i) {
    // Halfway between the share at which it is kept and the full worth: too little to start with,
    // enough to go on.
    ASSERT_TRUE(worthy((1 + Backdrop::kKeptShare) / 2 * Backdrop::kLeastWorth))
        << "kept a little under the line";
  }
  while (worthy(0)) ASSERT_LT(++pictures, 400);
  EXPECT_TRUE(backdrop.LetsGo()) << "once it is no longer worth it";
  EXPECT_FALSE(backdrop.LetsGo()) << "only once";
  EXPECT_NE(backdrop.Choose(kRegion, Wanting(3)), Backdrop::Use::kCopied) << "holding nothing";
}

TEST(BackdropTest, WholePicturesForAWhileOrANewSizeForgetWhatItHolds) {
  Backdrop backdrop;
  // Any saving is enough, which leaves the weighing out of this test.
  backdrop.least_worth = 0;
  const auto fill = [&] {
    backdrop.Begin(kSize, kTiles, 1);
    backdrop.Choose(kRegion, Wanting(5));
    return backdrop.Choose(kRegion, Wanting(5));
  };
  ASSERT_EQ(fill(), Backdrop::Use::kFilledAndCopied);
  // Counts from 1, so the picture that lets go is the one numbered `kWholePicturesToLetGo`.
  for (int i = 1; i < Backdrop::kWholePicturesToLetGo; ++i) ASSERT_FALSE(backdrop.NoteWholePicture());
  EXPECT_TRUE(backdrop.NoteWholePicture()) << "a ride";
  EXPECT_FALSE(backdrop.NoteWholePicture()) << "once";
  EXPECT_EQ(fill(), Backdrop::Use::kFilledAndCopied) << "filled anew";
  // One pixel wider with as many tiles, so the size alone must be noticed.
  backdrop.Begin(kSize + Vec2i(1, 0), kTiles, 1);
  EXPECT_TRUE(backdrop.LetsGo()) << "the image of the old size";
  EXPECT_NE(backdrop.Choose(kRegion, Wanting(5)), Backdrop::Use::kCopied) << "resized";
  Backdrop::Tiles most{0, 0, kTiles.x, kTiles.y};
  std::vector<uint64_t> everywhere(kTiles.x * kTiles.y, 7);
  backdrop.Begin(kSize, kTiles, 1);
  backdrop.Choose(most, everywhere);
  EXPECT_EQ(backdrop.Choose(most, everywhere), Backdrop::Use::kDrawn)
      << "more than a picture may fill: " << Backdrop::kTilesFilledPerPicture;
}

TEST(BackdropTest, AScreenTooLargeForTheImageIsDrawnWithoutIt) {
  Backdrop backdrop;
  backdrop.least_worth = 0;
  EXPECT_TRUE(backdrop.Begin({2560, 1440}, kTiles, 1));
  // At four bytes a pixel this takes 31.6 MiB, while 2560x1440 above takes 14.1.
  EXPECT_FALSE(backdrop.Begin({3840, 2160}, kTiles, 1)) << "31.6 MiB";
  EXPECT_FALSE(backdrop.LetsGo()) << "it held nothing";
}

}  // namespace
}  // namespace engine
