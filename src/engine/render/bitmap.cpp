#include "engine/render/bitmap.h"

#include <algorithm>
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

namespace {

/// Calls `add(old, share)` for each old pixel under new pixel `at`, when a line of `from` pixels becomes one
/// of `to`: a new pixel spans `from` parts, an old one `to`, and `share` is the parts that they have in
/// common.
template <class Add>
void ForEachUnder(int at, int from, int to, Add add) {
  const int64_t start = int64_t{at} * from, end = start + from;
  for (int64_t old = start / to; old * to < end; ++old) {
    add(static_cast<int>(old),
        static_cast<uint32_t>(std::min(end, (old + 1) * to) - std::max(start, old * to)));
  }
}

}  // namespace

Bitmap Bitmap::Shrunk(Vec2i size) const {
  size = glm::clamp(size, Vec2i(1), glm::max(size_, 1));
  if (size == size_ || Empty()) return *this;
  // Across, then down: each new pixel is the mean of the area that it covers, old pixels cut at its edges
  // counting for the part that lies inside. The channels are premultiplied, so clear pixels add no colour.
  using Sums = std::array<uint64_t, 4>;
  std::vector<Sums> across(static_cast<size_t>(size.x) * size_.y);
  for (int y = 0; y < size_.y; ++y) {
    const Pixel* row = Data() + static_cast<size_t>(y) * size_.x;
    for (int x = 0; x < size.x; ++x) {
      Sums& sum = across[static_cast<size_t>(y) * size.x + x];
      ForEachUnder(x, size_.x, size.x, [&](int old, uint32_t share) {
        const Pixel pixel = row[old];
        sum[0] += pixel.r * share, sum[1] += pixel.g * share, sum[2] += pixel.b * share,
            sum[3] += pixel.a * share;
      });
    }
  }
  Bitmap shrunk(size);
  const uint64_t whole = uint64_t{static_cast<uint32_t>(size_.x)} * static_cast<uint32_t>(size_.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      Sums sum{};
      ForEachUnder(y, size_.y, size.y, [&](int old, uint32_t share) {
        const Sums& part = across[static_cast<size_t>(old) * size.x + x];
        for (size_t channel = 0; channel < sum.size(); ++channel) sum[channel] += part[channel] * share;
      });
      const auto mean = [whole](uint64_t total) { return static_cast<uint8_t>((total + whole / 2) / whole); };
      shrunk.At(x, y) = {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])};
    }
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
