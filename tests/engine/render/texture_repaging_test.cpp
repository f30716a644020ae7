#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/platform/window.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr Vec2i kSize{64, 32}, kWindowSize{100, 100};
constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

/// A texture of two pages, red and green, on the graphics side of a headless window.
class TextureRepaging : public testing::Test {
 protected:
  TextureRepaging() {
    texture.Write({}, Bitmap(kSize, kRed), 0);
    texture.Write({}, Bitmap(kSize, kGreen), 1);
    texture.Upload(gpu);
  }

  /// Until the pages made aside are ready, as the frames that draw meanwhile would.
  void AwaitRepaged() {
    while (!texture.RepagedAside()) {
      texture.Upload(gpu);
      texture.AwaitRepaged();
    }
  }

  Window window{{.size = kWindowSize, .headless = true}};
  Gpu gpu;
  Texture texture{kSize, 2};
};

// What is written while the pages are made aside is drawn from the pages of before at once, and is in the
// new pages once they are taken, wherever its page has gone.
TEST_F(TextureRepaging, KeepsWhatIsWrittenWhileThePagesAreMadeAside) {
  struct Case {
    std::vector<int> kept_from;
    int written_page;
    Pixel first_page, corner;
  };
  for (const Case& test :
       {Case{{1, -1}, 1, kGreen, kBlue}, Case{{-1, 0}, 0, Pixel{}, Pixel{}}, Case{{0}, 0, kRed, kBlue}}) {
    SCOPED_TRACE(testing::PrintToString(test.kept_from));
    texture.Repage(2, {0, 1});
    texture.Write({}, Bitmap(kSize, kRed), 0);
    texture.Write({}, Bitmap(kSize, kGreen), 1);
    texture.Upload(gpu);

    const int pages = static_cast<int>(test.kept_from.size()) + 1;
    texture.RepageAside(pages, test.kept_from);
    texture.Upload(gpu);
    texture.Write({}, Bitmap({4, 4}, kBlue), test.written_page);
    EXPECT_EQ(texture.Pages(), 2) << "the pages of before, until the new ones are taken";
    if (test.written_page == 0) {
      EXPECT_EQ(texture.Read().At(0, 0), kBlue);
    }

    AwaitRepaged();
    texture.TakeRepaged();
    EXPECT_EQ(texture.Pages(), pages);
    const Bitmap first = texture.Read();
    EXPECT_EQ(first.At(0, 0), test.corner);
    EXPECT_EQ(first.At(10, 10), test.first_page);
  }
}

TEST_F(TextureRepaging, GivesUpPagesMadeAsideForThoseOfARepage) {
  texture.RepageAside(1, {1});
  texture.Upload(gpu);
  texture.Repage(3, {0, 1});
  EXPECT_FALSE(texture.RepagedAside());
  texture.Upload(gpu);
  EXPECT_EQ(texture.Pages(), 3);
  EXPECT_EQ(texture.Read().At(10, 10), kRed);
}

// The side context goes once it has had nothing to do for a while, and opens again for what is next given
// it: the next remake, and pages remade there and given up once it has closed, which go there too.
TEST_F(TextureRepaging, ClosesTheSideContextOnceIdleAndOpensItForTheNextRemake) {
  gpu.side_idle_frames = 3;
  Atlas atlas;
  const DrawList nothing(atlas);
  // The views that keep retired textures' storage are deleted aside once the pictures drawn after are done.
  const auto frame = [&] {
    gpu.Draw(nothing, nullptr, kWindowSize, Color{});
    gpu.Tend();
  };
  const auto idle_until_closed = [&] {
    for (int frames = 0; frames < 2000 && gpu.HoldsSide(); ++frames) {
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(gpu.HoldsSide());
  };
  texture.RepageAside(2, {1, 0});
  texture.Upload(gpu);
  EXPECT_TRUE(gpu.HoldsSide());
  AwaitRepaged();
  texture.TakeRepaged();
  // Hands the pages of before to the side to delete.
  texture.Upload(gpu);
  frame();
  frame();
  EXPECT_TRUE(gpu.HoldsSide()) << "closed before it idled for as long as it is told";
  idle_until_closed();
  EXPECT_EQ(texture.Read(0).At(10, 10), kGreen);

  texture.RepageAside(1, {1});
  texture.Upload(gpu);
  EXPECT_TRUE(gpu.HoldsSide());
  AwaitRepaged();
  idle_until_closed();
  texture.Repage(3, {0, 1});
  texture.Upload(gpu);
  EXPECT_TRUE(gpu.HoldsSide());
  EXPECT_EQ(texture.Pages(), 3);
  EXPECT_EQ(texture.Read(1).At(10, 10), kRed);
  idle_until_closed();

  texture.RepageAside(1, {1});
  AwaitRepaged();
  texture.TakeRepaged();
  EXPECT_EQ(texture.Read(0).At(10, 10), kRed);
}

}  // namespace
}  // namespace engine
