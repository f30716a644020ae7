#include "tools/bake/art/coverage.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

using namespace engine;

constexpr int kSide = 64;
/// How far a sample reaches from a pixel, in baked pixels, when the page is shrunk the most.
constexpr float kSampled = 3;

/// A picture of `kSide` pixels a side: a disc of opaque red, with a rim that is half transparent, on clear.
Bitmap Disc(float radius) {
  Bitmap disc({kSide, kSide});
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float from_middle = glm::length(Vec2(x, y) + 0.5f - kSide / 2.f);
      if (from_middle < radius) disc.At(x, y) = {255, 0, 0, 255};
      if (from_middle >= radius && from_middle < radius + 2) disc.At(x, y) = {128, 0, 0, 128};
    }
  }
  return disc;
}

bool Inside(const Outline& outline, Vec2 point) {
  const auto corners = outline.Corners();
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
    if ((to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x) < 0) return false;
  }
  return true;
}

/// The corners of a pixel's square grown by what a sample of it reaches, as fractions from the lower left.
std::vector<Vec2> Reach(int x, int row, int side = kSide) {
  const Vec2 low = Vec2(x, side - 1 - row) - kSampled, high = low + 1.f + 2 * kSampled;
  return {low / float(side), Vec2(high.x, low.y) / float(side), high / float(side),
          Vec2(low.x, high.y) / float(side)};
}

TEST(Coverage, TheOutlineHoldsAllThatShowsAndTheOpaqueBoxOnlyWhatIsOpaque) {
  const Bitmap disc = Disc(20);
  const Outline outline = OutlineOf(disc);
  ASSERT_GE(outline.count, 3);
  const Rect box = OpaqueBoxOf(disc);
  ASSERT_GT(box.width * box.height, 0.1f) << "a square well inside the disc";
  for (int row = 0; row < kSide; ++row) {
    for (int x = 0; x < kSide; ++x) {
      const Pixel pixel = disc.At(x, row);
      if (pixel != Pixel{}) {
        for (const Vec2& corner : Reach(x, row)) {
          EXPECT_TRUE(Inside(outline, glm::clamp(corner, 0.f, 1.f))) << x << ", " << row;
        }
      }
      if (pixel.a < 255) {
        for (const Vec2& corner : Reach(x, row)) EXPECT_FALSE(box.Contains(corner)) << x << ", " << row;
      }
    }
  }
}

TEST(Coverage, PicturesThatAnOutlineWouldNotSaveMuchOfAreDrawnWhole) {
  Bitmap small({16, 16});
  small.At(8, 8) = {255, 255, 255, 255};
  struct Case {
    const char* picture;
    Bitmap pixels;
    Rect opaque;
  };
  const Case cases[] = {
      {"opaque throughout", Bitmap({kSide, kSide}, {255, 255, 255, 255}), {0, 0, 1, 1}},
      {"clear throughout", Bitmap({kSide, kSide}), {}},
      {"small", small, {}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(OutlineOf(test.pixels).count, 0) << test.picture;
    EXPECT_EQ(OpaqueBoxOf(test.pixels), test.opaque) << test.picture;
  }
}

/// Holes smaller than windows in a frame of this many pixels a side do not pay.
constexpr int kFrameSide = 160;

/// A picture of `kFrameSide` pixels a side, opaque but for `window`, which is clear (rows from the top).
Bitmap Frame(Rect window) {
  Bitmap frame({kFrameSide, kFrameSide}, {0, 0, 255, 255});
  for (int row = static_cast<int>(window.y); row < static_cast<int>(window.Max().y); ++row) {
    for (int x = static_cast<int>(window.x); x < static_cast<int>(window.Max().x); ++x) frame.At(x, row) = {};
  }
  return frame;
}

TEST(Coverage, AHoleIsWhereNoSampleShowsAnythingWithinTheOutlineAndLargeEnoughToPay) {
  struct Case {
    const char* picture;
    Bitmap pixels;
    int holes;
  };
  const Case cases[] = {
      {"a wide window", Frame({20, 30, 120, 100}), 1},
      {"a window too narrow to pay", Frame({20, 30, 120, 40}), 0},
      {"opaque throughout", Bitmap({kFrameSide, kFrameSide}, {255, 255, 255, 255}), 0},
      {"a disc, clear only around it, beyond its outline", Disc(30), 0},
  };
  for (const Case& test : cases) {
    const Holes holes = HolesOf(test.pixels, OutlineOf(test.pixels));
    ASSERT_EQ(holes.count, test.holes) << test.picture;
    for (const Rect& hole : holes.Rects()) {
      EXPECT_GT(hole.width * hole.height, 0.2f) << test.picture << ": most of the window";
      const int side = test.pixels.Size().x;
      for (int row = 0; row < side; ++row) {
        for (int x = 0; x < side; ++x) {
          if (test.pixels.At(x, row) == Pixel{}) continue;
          for (const Vec2& corner : Reach(x, row, side)) {
            EXPECT_FALSE(hole.Contains(corner)) << test.picture << ": " << x << ", " << row;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace bake
