#include "engine/render/bitmap.h"

#include <array>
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

Bitmap Bitmap::Shrunk(Vec2i size) const {
  size = glm::clamp(size, Vec2i(1), glm::max(size_, 1));
  if (size == size_ || Empty()) return *this;
  // Each source row and column adds to the one pixel whose span holds it, so every pixel is read once.
  std::vector<std::array<uint32_t, 5>> sums(static_cast<size_t>(size.x) * size.y);
  for (int y = 0; y < size_.y; ++y) {
    std::array<uint32_t, 5>* row = &sums[static_cast<size_t>(y * size.y / size_.y) * size.x];
    for (int x = 0; x < size_.x; ++x) {
      const Pixel pixel = At(x, y);
      std::array<uint32_t, 5>& sum = row[x * size.x / size_.x];
      sum[0] += pixel.r, sum[1] += pixel.g, sum[2] += pixel.b, sum[3] += pixel.a, ++sum[4];
    }
  }
  Bitmap shrunk(size);
  for (size_t i = 0; i < sums.size(); ++i) {
    const auto& [r, g, b, a, count] = sums[i];
    const auto mean = [count](uint32_t sum) { return static_cast<uint8_t>((sum + count / 2) / count); };
    shrunk.pixels_[i] = {mean(r), mean(g), mean(b), mean(a)};
  }
  return shrunk;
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
