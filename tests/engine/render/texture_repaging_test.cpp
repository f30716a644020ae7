#include <gmock/gmock.h>

#include "engine/platform/window.h"
#include "engine/render/gpu.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr Vec2i kSize{64, 32};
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

  Window window{{.size = {100, 100}, .headless = true}};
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

}  // namespace
}  // namespace engine
