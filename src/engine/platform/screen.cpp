/*
 * Holds one app-wide drawing size, from which width, height and aspect are read.
 */
#include "engine/platform/screen.h"

#include "engine/base/app_wide.h"

namespace engine::Screen {
namespace {

struct Surface {
  Vec2i size{1280, 720};
};

}  // namespace

Vec2i Size() {
  return AppWide<Surface>().size;
}

int Width() {
  return Size().x;
}

int Height() {
  return Size().y;
}

float Aspect() {
  return static_cast<float>(Width()) / static_cast<float>(Height());
}

void SetSize(Vec2i size) {
  // The floor of one pixel also keeps Aspect from dividing by zero.
  AppWide<Surface>().size = glm::max(size, 1);
}

}  // namespace engine::Screen
