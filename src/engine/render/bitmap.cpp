#include "engine/render/bitmap.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <utility>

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

/// How a line of `from` pixels falls on one of `to`, no more: a new pixel spans `from` parts, an old one
/// `to`, and each old pixel under a new one counts for the parts that they have in common.
class Spans {
 public:
  Spans(int from, int to) : firsts_(static_cast<size_t>(to) + 1) {
    for (int at = 0; at < to; ++at) {
      const int64_t start = int64_t{at} * from, end = start + from;
      firsts_[at] = {static_cast<int>(start / to), static_cast<int>(shares_.size())};
      for (int64_t old = start / to; old * to < end; ++old) {
        shares_.push_back(static_cast<uint32_t>(std::min(end, (old + 1) * to) - std::max(start, old * to)));
      }
    }
    firsts_[to] = {from, static_cast<int>(shares_.size())};
  }

  /// The first old pixel under new pixel `at`.
  int FirstUnder(int at) const { return firsts_[at].first; }
  /// The shares of the old pixels under it, from the first on.
  std::span<const uint32_t> SharesOf(int at) const {
    return std::span(shares_).subspan(firsts_[at].second, firsts_[at + 1].second - firsts_[at].second);
  }

 private:
  std::vector<std::pair<int, int>> firsts_;  ///< The first old pixel under each new one, and its first share.
  std::vector<uint32_t> shares_;
};

}  // namespace

Bitmap Bitmap::Shrunk(Vec2i size) const {
  size = glm::clamp(size, Vec2i(1), glm::max(size_, 1));
  if (size == size_ || Empty()) return *this;
  // Each new pixel is the mean of the area that it covers, old pixels cut at its edges counting for the part
  // inside: across each old row, then down. The channels are premultiplied, so clear pixels add no colour.
  const Spans across(size_.x, size.x), down(size_.y, size.y);
  std::vector<std::array<uint32_t, 4>> row(size.x);
  std::vector<std::array<uint64_t, 4>> sums(size.x);
  const double per_whole = 1.0 / (double(size_.x) * size_.y);
  // An old row at the edge between two new ones is summed across once, for both.
  int row_summed = -1;
  const auto sum_across = [&](int old_y) {
    if (std::exchange(row_summed, old_y) == old_y) return;
    const Pixel* old_row = Data() + static_cast<size_t>(old_y) * size_.x;
    for (int x = 0; x < size.x; ++x) {
      const Pixel* old = old_row + across.FirstUnder(x);
      uint32_t r = 0, g = 0, b = 0, a = 0;
      for (const uint32_t share : across.SharesOf(x)) {
        r += old->r * share, g += old->g * share, b += old->b * share, a += old->a * share;
        ++old;
      }
      row[x] = {r, g, b, a};
    }
  };
  Bitmap shrunk(size);
  for (int y = 0; y < size.y; ++y) {
    std::ranges::fill(sums, std::array<uint64_t, 4>{});
    int old_y = down.FirstUnder(y);
    for (const uint32_t down_share : down.SharesOf(y)) {
      sum_across(old_y++);
      for (int x = 0; x < size.x; ++x) {
        for (size_t channel = 0; channel < 4; ++channel)
          sums[x][channel] += uint64_t{row[x][channel]} * down_share;
      }
    }
    const auto mean = [per_whole](uint64_t sum) {
      return static_cast<uint8_t>(double(sum) * per_whole + 0.5);
    };
    for (int x = 0; x < size.x; ++x) {
      shrunk.At(x, y) = {mean(sums[x][0]), mean(sums[x][1]), mean(sums[x][2]), mean(sums[x][3])};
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
