/*
 * Draws scenes to a bitmap and probes its pixels, finding content and saved pictures beside the
 * test executable, whatever the working directory.
 */
#include "tests/support/picture_test.h"

#include <thread>

#include "engine/base/app_wide.h"
#include "engine/data/resources.h"
#include "engine/platform/files.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"

namespace tests {

using namespace engine;

namespace {

std::filesystem::path BuildFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace

PictureTest::PictureTest() : window({.size = {1000, 600}, .headless = true}) {
  Resources::Mount(BuildFolder() / "test_content");
}

void PictureTest::Shoot(std::string_view name) {
  shot = painter.Screenshot();
  if (!name.empty()) Files::Write(BuildFolder() / fmt::format("pictures/{}.png", name), shot.EncodePng());
}

void PictureTest::ShootUntilSettled() {
  Shoot();
  // Stops after 2000 extra shots, settled or not. The sleep gives work off the frame time to
  // finish.
  for (int frame = 0; frame < 2000 && AppWide<Atlas>().AnyApart(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Shoot();
  }
}

Color PictureTest::AtPixel(Vec2 point) const {
  // Screen y counts up from the bottom and bitmap rows count down from the top: at height 600, y
  // 0.5 is row 599.
  return shot.At(FloorToInt(point.x), shot.Size().y - 1 - FloorToInt(point.y)).ToColor();
}

Color PictureTest::At(float x, float y) const {
  return AtPixel(Camera::Main()->WorldToScreen({x, y, 0}));
}

}  // namespace tests
