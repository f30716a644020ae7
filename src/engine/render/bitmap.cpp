#include "engine/render/bitmap.h"

#include <cstring>

namespace engine {
Color Pixel::ToColor() const {
  const float alpha = a;
  return a == 0 ? Color::Clear() : Color{r / alpha, g / alpha, b / alpha, alpha / 255};
}

Bitmap::Bitmap(Vec2i size, Pixel fill)
    : size_(glm::max(size, 0)), pixels_(static_cast<size_t>(size_.x) * size_.y, fill) {}

Bitmap Bitmap::Cropped(Vec2i corner, Vec2i size) const {
  Bitmap part(size);
  for (int y = 0; y < size.y; ++y) {
    const int row = Clamp(corner.y + y, 0, size_.y - 1);
    for (int x = 0; x < size.x; ++x) part.At(x, y) = At(Clamp(corner.x + x, 0, size_.x - 1), row);
  }
  return part;
}

void Bitmap::Paste(Vec2i corner, const Bitmap& patch) {
  const Vec2i min = glm::max(corner, 0), max = glm::min(corner + patch.size_, size_);
  if (min.x >= max.x) return;
  for (int y = min.y; y < max.y; ++y) {
    const Pixel* row = patch.Data() + static_cast<size_t>(y - corner.y) * patch.size_.x;
    std::memcpy(&At(min.x, y), row + min.x - corner.x, (max.x - min.x) * sizeof(Pixel));
  }
}

}  // namespace engine
