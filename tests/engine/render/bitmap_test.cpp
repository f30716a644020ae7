#include "engine/render/bitmap.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Pixel kWhite{255, 255, 255, 255};

TEST(BitmapTest, AShrunkPixelIsTheMeanOfTheAreaItCovers) {
  // Three white pixels of ten, shrunk to four: the edge falls halfway through the second new pixel, which
  // is a fifth white, and premultiplied, so a fifth as opaque rather than grey.
  Bitmap edge({10, 1});
  edge.Paste({}, Bitmap({3, 1}, kWhite));
  const Bitmap four = edge.Shrunk({4, 1});
  EXPECT_EQ(four.At(0, 0), kWhite);
  EXPECT_EQ(four.At(1, 0), (Pixel{51, 51, 51, 51}));
  EXPECT_EQ(four.At(2, 0), Pixel{});

  // A lone pixel in the middle of three by three shares itself out alike over two by two.
  Bitmap dot({3, 3});
  dot.At(1, 1) = kWhite;
  const Bitmap two = dot.Shrunk({2, 2});
  for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) EXPECT_EQ(two.At(x, y).a, 28);
}

TEST(BitmapTest, ShrinkingByAnyAmountKeepsTheAverageColour) {
  Bitmap noise({97, 61});
  uint32_t seed = 7;
  for (int y = 0; y < 61; ++y) {
    for (int x = 0; x < 97; ++x) {
      seed = seed * 1664525 + 1013904223;
      const auto alpha = static_cast<uint8_t>(seed >> 24);
      noise.At(x, y) = {static_cast<uint8_t>(alpha * ((seed >> 8) & 255) / 255), 0, 0, alpha};
    }
  }
  const auto mean = [](const Bitmap& picture, uint8_t Pixel::*channel) {
    double sum = 0;
    for (int y = 0; y < picture.Size().y; ++y) {
      for (int x = 0; x < picture.Size().x; ++x) sum += picture.At(x, y).*channel;
    }
    return sum / (picture.Size().x * picture.Size().y);
  };
  for (const Vec2i& size : {Vec2i(40, 25), Vec2i(96, 60), Vec2i(13, 7), Vec2i(1, 1)}) {
    const Bitmap shrunk = noise.Shrunk(size);
    ASSERT_EQ(shrunk.Size(), size);
    for (const auto channel : {&Pixel::r, &Pixel::a}) {
      EXPECT_NEAR(mean(shrunk, channel), mean(noise, channel), 0.5) << size.x << "x" << size.y;
    }
  }
}

}  // namespace
}  // namespace engine
