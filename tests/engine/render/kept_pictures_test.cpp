#include "engine/render/kept_pictures.h"

#include "engine/data/resources.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/platform/temporary_folder.h"
#include "engine/platform/window.h"
#include "engine/render/gpu.h"
#include "engine/render/texture.h"
#include "tests/support/loopback_server.h"
#include "tests/support/scene_test.h"

namespace engine {
namespace {

TEST(KeptSizeTest, NoLargerThanCoveringTheWindowInItsOwnProportions) {
  const struct {
    Vec2i picture, window, kept;
  } cases[]{
      {{1555, 875}, {1280, 720}, {1280, 721}},    // A poster: the width limits, the height rounds up.
      {{1555, 875}, {2560, 1080}, {1555, 875}},   // Never enlarged.
      {{259, 259}, {1280, 720}, {259, 259}},      // Already small.
      {{1600, 1700}, {1280, 720}, {1280, 1360}},  // Taller than the window: its width covers it.
      {{1000, 500}, {500, 100}, {500, 250}},      // An exact half is not rounded up.
      {{999, 777}, {320, 240}, {320, 249}},      {{3, 3}, {1, 1}, {1, 1}},
  };
  for (const auto& [picture, window, kept] : cases) {
    EXPECT_EQ(KeptSize(picture, window), kept)
        << picture.x << "x" << picture.y << " in " << window.x << "x" << window.y;
  }
}

class KeptPicturesTest : public tests::SceneTest {
 protected:
  KeptPicturesTest() {
    Resources::Mount(content.Path());
    // Red on the left half, blue on the right.
    Bitmap halves({400, 200}, {0, 0, 255, 255});
    halves.Paste({}, Bitmap({200, 200}, {255, 0, 0, 255}));
    Files::Write(content.Path() / "pictures/halves.png", halves.EncodePng());
  }
  ~KeptPicturesTest() override { Screen::SetSize({1280, 720}); }

  static void ExpectHalves(const Bitmap& pixels) {
    const Vec2i size = pixels.Size();
    EXPECT_EQ(pixels.At(0, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixels.At(size.x / 2 - 1, size.y / 2), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixels.At(size.x / 2, size.y / 2), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(pixels.At(size.x - 1, size.y - 1), (Pixel{0, 0, 255, 255}));
  }

  TemporaryFolder content;
};

TEST_F(KeptPicturesTest, APictureIsKeptAtTheWindowsSizeAndShowsInTheFirstFrameThatDrawsIt) {
  Screen::SetSize({100, 40});
  const SpritePtr picture = Sprite::Load("halves");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->size, Vec2(400, 200));  // So it is drawn at the same size and place.
  EXPECT_EQ(picture->texture->Size(), Vec2i(100, 50));
  const Bitmap first = picture->texture->Read();  // As a frame that draws it at once would.
  EXPECT_EQ(first.Size(), Vec2i(100, 50));
  ExpectHalves(first);
  EXPECT_EQ(Sprite::Load("halves"), picture);
  EXPECT_FALSE(Sprite::Load("missing"));
}

TEST_F(KeptPicturesTest, AReadiedPictureIsHeldPackedAndNeedsNoFileWhenItIsDrawnOrAskedForAgain) {
  Screen::SetSize({100, 40});
  Sprite::Ready("halves");
  Sprite::Ready("missing");
  Step(3);  // By then the thread has handed it over.
  std::filesystem::remove(content.Path() / "pictures/halves.png");
  SpritePtr picture = Sprite::Load("halves");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->size, Vec2(400, 200));
  ExpectHalves(picture->texture->Read());

  picture.reset();
  Step();
  picture = Sprite::Load("halves");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->texture->Size(), Vec2i(100, 50));
  ExpectHalves(picture->texture->Read());
  EXPECT_FALSE(Sprite::Load("missing"));
}

TEST_F(KeptPicturesTest, AWindowThatGrowsGetsItLargerAtAFramesStart) {
  Screen::SetSize({100, 40});
  const SpritePtr shown = Sprite::Load("halves");
  shown->texture->Read();  // As the frame that draws it does.
  Step();
  Screen::SetSize({300, 100});
  Step();
  EXPECT_EQ(shown->texture->Size(), Vec2i(100, 50));  // Decoding away from the frame.
  ASSERT_TRUE(tests::StepUntil([] { Step(); }, [&] { return shown->texture->Size() == Vec2i(300, 150); }));
  EXPECT_EQ(shown->size, Vec2(400, 200));
  ExpectHalves(shown->texture->Read());

  // Once taken, a larger size stays while the window is smaller again.
  Screen::SetSize({100, 40});
  Step(10);
  EXPECT_EQ(shown->texture->Size(), Vec2i(300, 150));
}

TEST_F(KeptPicturesTest, APictureNotYetDrawnWhenTheWindowGrowsComesLargerWhenItIs) {
  Screen::SetSize({100, 40});
  const SpritePtr waiting = Sprite::Load("halves");
  Step();
  Screen::SetSize({200, 100});
  Step();
  const Bitmap pixels = waiting->texture->Read();
  EXPECT_EQ(pixels.Size(), Vec2i(200, 100));
  EXPECT_EQ(waiting->texture->Size(), Vec2i(200, 100));
  EXPECT_EQ(waiting->size, Vec2(400, 200));
  ExpectHalves(pixels);
}

// The pixels unpacked ahead are those kept at the time, which a window that grows before the frame that draws
// them makes too small.
TEST_F(KeptPicturesTest, APictureUnpackedAheadShowsItsNewestPixels) {
  for (const Vec2i& window : {Vec2i(100, 40), Vec2i(200, 100)}) {
    SCOPED_TRACE(window.x);
    Screen::SetSize({100, 40});
    Sprite::Ready("halves");
    Step(3);  // By then the thread has handed it over.
    const SpritePtr picture = Sprite::Load("halves");
    Sprite::UnpackAhead(*picture);
    Screen::SetSize(window);
    Step(3);
    const Bitmap pixels = picture->texture->Read();
    EXPECT_EQ(pixels.Size(), window.x == 100 ? Vec2i(100, 50) : Vec2i(200, 100));
    ExpectHalves(pixels);
  }
}

// A picture out of sight holds only its packed pixels, and the frame that draws it again unpacks them, as the
// first did.
TEST_F(KeptPicturesTest, APictureThatNoFrameDrawsLetsGoOfItsPixelsUntilOneDoes) {
  const Window window{{.size = {100, 100}, .headless = true}};
  Gpu gpu;
  Screen::SetSize({100, 40});
  const SpritePtr shown = Sprite::Load("halves");
  const Texture& texture = *shown->texture;
  const auto draw = [&] {
    texture.MarkListed();
    texture.Upload(gpu);
  };
  draw();
  std::filesystem::remove(content.Path() / "pictures/halves.png");
  for (int frame = 0; frame < 2 * KeptPictures::kFramesUnseen; ++frame) {
    draw();
    Step();
  }
  Step(KeptPictures::kFramesUnseen);
  EXPECT_TRUE(texture.IsUploaded());
  Step();
  EXPECT_FALSE(texture.IsUploaded());

  draw();
  EXPECT_TRUE(texture.IsUploaded());
  EXPECT_EQ(texture.Size(), Vec2i(100, 50));
  ExpectHalves(texture.Read());
}

}  // namespace
}  // namespace engine
