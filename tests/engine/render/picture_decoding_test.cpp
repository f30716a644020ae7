/*
 * These tests hand encoded pictures to a PictureDecoding and step frames until it reports that it
 * is done, then take the bitmap. Halves paints PNGs whose corners betray a wrong crop or scale,
 * and Decoded does the waiting and taking. The cases cover the size that a fit gives, the frame at
 * which each of several decodings arrives, and the empty result for bytes or files that are no
 * acceptable picture.
 */
#include "engine/render/picture_decoding.h"

#include <thread>

#include "engine/platform/files.h"
#include "tests/support/loopback_server.h"
#include "tests/support/scene_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class PictureDecodingTest : public tests::SceneTest {
 protected:
  /// Red on the left half, blue on the right.
  static std::string Halves(Vec2i size) {
    Bitmap picture(size, {0, 0, 255, 255});
    picture.Paste({}, Bitmap({size.x / 2, size.y}, {255, 0, 0, 255}));
    return picture.EncodePng();
  }

  static std::optional<Bitmap> Decoded(PictureDecoding decoding) {
    // ASSERT_TRUE would not compile here, as it returns without a value, so after a timeout Take
    // still runs.
    EXPECT_TRUE(tests::StepUntil([] { Step(); }, [&] { return decoding.IsDone(); }));
    return decoding.Take();
  }
};

TEST_F(PictureDecodingTest, APictureComesAtAFramesStartAndNoLargerThanItIsDrawn) {
  const std::string png = Halves({400, 200});
  // A quarter of 400x200 fits the box, which gives 100x50. To cover that box half the size is
  // enough, 200x100, cut to its middle 100x100. A box larger than the picture never enlarges it:
  // covering 800x800 only cuts the middle 200x200. The cut keeps the border of red and blue in the
  // centre, so the corner checks hold for each case.
  const struct {
    PictureFit fit;
    Vec2i size;
  } cases[]{{{}, {400, 200}},
            {{{100, 100}}, {100, 50}},
            {{{100, 100}, true}, {100, 100}},  // Only the middle square is drawn.
            {{{800, 800}}, {400, 200}},
            {{{800, 800}, true}, {200, 200}}};
  for (const auto& [fit, size] : cases) {
    SCOPED_TRACE(fmt::format("box {}x{}, cover {}", fit.box.x, fit.box.y, fit.cover));
    PictureDecoding decoding = PictureDecoding::OfBytes(png, fit);
    std::this_thread::sleep_for(100ms);
    // The pause gives the work time to finish, yet without a frame the decoding may not turn done.
    EXPECT_FALSE(decoding.IsDone());
    const std::optional<Bitmap> picture = Decoded(std::move(decoding));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), size);
    EXPECT_EQ(picture->At(0, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(picture->At(size.x - 1, size.y - 1), (Pixel{0, 0, 255, 255}));
  }
  // A shrunk pixel is the average of those it stands for.
  const Bitmap two = Decoded(PictureDecoding::OfBytes(Halves({2, 2}), {{1, 1}})).value();
  // Red and blue are each 255 in half of the pixels, and 127.5 is rounded up to 128.
  EXPECT_EQ(two.At(0, 0), (Pixel{128, 0, 128, 255}));
}

TEST_F(PictureDecodingTest, EachArrivesAtTheFrameByWhichItsPixelsAndThoseBeforeAreDue) {
  // A frame's share is an eighth of the largest picture: a megapixel takes two.
  const std::string large = Halves({1024, 1024}), small = Halves({8, 8});
  PictureDecoding decodings[]{PictureDecoding::OfBytes(large, {}), PictureDecoding::OfBytes(small, {}),
                              PictureDecoding::OfBytes(large, {})};
  // Zero stands for not yet arrived. The first large picture fills the shares of frames 1 and 2,
  // the 64 pixels of the small one run into frame 3, and the second large one ends just past four
  // shares, in frame 5.
  std::vector<int> arrivals(std::size(decodings));
  for (int frame = 1; frame <= 6; ++frame) {
    Step();
    for (size_t i = 0; i < arrivals.size(); ++i) {
      if (!arrivals[i] && decodings[i].IsDone()) arrivals[i] = frame;
    }
  }
  EXPECT_EQ(arrivals, (std::vector{2, 3, 5}));
}

TEST_F(PictureDecodingTest, WhatIsNoPictureOrTooLargeGivesNothing) {
  std::string bomb = Bitmap({1, 1}).EncodePng();
  // A PNG states its width and height in the eight bytes from offset 16. The explicit length keeps
  // the zero bytes in the string.
  bomb.replace(16, 8, std::string("\0\0\x08\x01\0\0\x08\0", 8));  // 2049 by 2048
  Files::Write(Files::PersistentFolder() / "rotten.png", "rotten");
  EXPECT_FALSE(Decoded(PictureDecoding::OfBytes(bomb, {})));
  EXPECT_FALSE(Decoded(PictureDecoding::OfBytes(Halves({8, 8}).substr(0, 40), {})));
  EXPECT_FALSE(Decoded(PictureDecoding::OfFile(Files::PersistentFolder() / "rotten.png", {})));
  EXPECT_FALSE(Decoded(PictureDecoding::OfFile(Files::PersistentFolder() / "missing.png", {})));

  Files::Write(Files::PersistentFolder() / "fine.png", Halves({4, 2}));
  PictureDecoding fine = PictureDecoding::OfFile(Files::PersistentFolder() / "fine.png", {});
  ASSERT_TRUE(tests::StepUntil([] { Step(); }, [&] { return fine.IsDone(); }));
  EXPECT_EQ(fine.Take()->Size(), Vec2i(4, 2));
  // The first Take hands the picture over, so a second finds nothing.
  EXPECT_FALSE(fine.Take());
}

}  // namespace
}  // namespace engine
