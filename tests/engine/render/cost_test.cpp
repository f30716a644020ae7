#include <malloc.h>

#include <cstdlib>
#include <thread>

#include "engine/base/app_wide.h"
#include "engine/input/input_feed.h"
#include "engine/render/atlas.h"
#include "engine/scene/scenes.h"
#include "tests/support/picture_test.h"

namespace {

/// Counts what C++ code asks for. The driver's own `malloc`s are beyond our reach.
thread_local size_t allocations = 0;

void* Allocate(size_t size) {
  ++allocations;
  return std::malloc(size);
}

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

/// What the whole process, the driver included, holds from the heap now.
size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace

void* operator new(size_t size) {
  return Allocate(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
  std::free(memory);
}

namespace engine {
namespace {

class DrawingCost : public tests::PictureTest {
 protected:
  DrawingCost() {
    Scenes::LoadNow("gallery", LoadMode::InPlace);
    const char* const sprites[] = {"white", "test/disc", "test/quarters", "test/shirt"};
    for (int i = 0; i < 500; ++i) {
      Make(fmt::format("{{position: [{}, {}, {}], SpriteRenderer: {{sprite: {}}}}}", i % 9 - 4, i % 5 - 2,
                       i % 7 - 3, sprites[i % 4]));
    }
  }

  void Frame() {
    Step();
    painter.DrawFrame();
  }
};

TEST_F(DrawingCost, OnlyATextureOfItsOwnCostsDrawCallsAndOnlyInView) {
  // Pages that find no room in the first frame are drawn from textures of their own until the atlas texture
  // has grown, off the frame.
  Frame();
  for (int frame = 0; frame < 2000 && AppWide<Atlas>().AnyApart(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Frame();
  }
  EXPECT_EQ(painter.DrawCalls(), 4) << "into the monitor; behind it; the monitor; in front of it";
  Scenes::FindObject("Monitor")->SetPosition({6, 0, 0});
  Frame();
  EXPECT_EQ(painter.DrawCalls(), 2);
}

TEST_F(DrawingCost, AStillFrameAllocatesNothing) {
  Scenes::LoadNow("gui_gallery", LoadMode::Beside);
  InputFeed::MoveMouse({700, 300});
  for (int frame = 0; frame < 15; ++frame) Frame();
  const size_t before = allocations;
  for (int frame = 0; frame < 3; ++frame) Frame();
  EXPECT_GT(before, 0u);
  EXPECT_EQ(allocations, before);
}

// A test's window is never presented, and without the camera that draws into the monitor, nothing else makes
// the driver draw what it was given.
TEST_F(DrawingCost, AFrameThatIsNeverShownLeavesNothingWithTheDriver) {
  Scenes::FindObject("Studio")->SetActive(false);
  for (int frame = 0; frame < 10; ++frame) Frame();
  const size_t before = HeapInUse();
  for (int frame = 0; frame < 100; ++frame) Frame();
  EXPECT_LT(HeapInUse(), before + (2 << 20)) << "bytes, after 100 frames from " << before;
}

}  // namespace
}  // namespace engine
