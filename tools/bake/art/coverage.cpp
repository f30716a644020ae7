#include "tools/bake/art/coverage.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace bake {

using namespace engine;

namespace {

/// Pages are shrunk to half the baked size at the least, which a bilinear sample then reaches a pixel
/// beyond: that is three baked pixels, and one more is kept to spare.
constexpr float kReach = 4;
/// Sprites smaller than this on either side are drawn whole: their few pixels cost less than more corners.
constexpr int kSmallest = 24;
/// Nor is an outline kept that leaves out less of the sprite than this.
constexpr float kLeastSaving = 0.1f;
/// A hole is kept only if it is at least this large, on each side in baked pixels and as a share of the
/// sprite: smaller ones would cut the sprite into slivers for little.
constexpr int kLeastHoleSide = 48;
constexpr float kLeastHoleShare = 0.05f;

/// The limits of x, y, x + y and x - y over everything that shows, in pixels from the lower left.
struct Limits {
  float low[4], high[4];
};

std::optional<Limits> LimitsOf(const Bitmap& pixels) {
  constexpr float kNone = std::numeric_limits<float>::max();
  Limits limits{{kNone, kNone, kNone, kNone}, {-kNone, -kNone, -kNone, -kNone}};
  bool any = false;
  for (int row = 0; row < pixels.Size().y; ++row) {
    for (int x = 0; x < pixels.Size().x; ++x) {
      if (pixels.At(x, row) == Pixel{}) continue;
      any = true;
      // The pixel's square, from (x, y) to (x + 1, y + 1).
      const auto y = static_cast<float>(pixels.Size().y - 1 - row), left = static_cast<float>(x);
      const float low[4] = {left, y, left + y, left - y - 1};
      const float high[4] = {left + 1, y + 1, left + y + 2, left + 1 - y};
      for (int i = 0; i < 4; ++i) {
        limits.low[i] = std::min(limits.low[i], low[i]);
        limits.high[i] = std::max(limits.high[i], high[i]);
      }
    }
  }
  if (!any) return std::nullopt;
  // A square widened by the reach on each side moves x + y and x - y twice as far.
  for (int i = 0; i < 4; ++i) {
    const float reach = i < 2 ? kReach : 2 * kReach;
    limits.low[i] -= reach;
    limits.high[i] += reach;
  }
  return limits;
}

/// Cuts a convex polygon to where `Depth` is not negative.
template <class Depth>
std::vector<Vec2> Cut(const std::vector<Vec2>& polygon, const Depth& depth) {
  std::vector<Vec2> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    const float a = depth(from), b = depth(to);
    if (a >= 0) kept.push_back(from);
    if ((a >= 0) != (b >= 0)) kept.push_back(from + (to - from) * (a / (a - b)));
  }
  // Corners that fall together are one.
  std::vector<Vec2> apart;
  for (size_t i = 0; i < kept.size(); ++i) {
    if (glm::distance(kept[i], kept[(i + 1) % kept.size()]) >= 1e-3f) apart.push_back(kept[i]);
  }
  return apart;
}

float AreaOf(const std::vector<Vec2>& polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    twice += from.x * to.y - to.x * from.y;
  }
  return std::abs(twice) / 2;
}

/// Whether each pixel, and every pixel within the reach of it, is `Wanted`; rows from the bottom.
template <class Wanted>
std::vector<uint8_t> WithinReach(const Bitmap& pixels, const Wanted& wanted) {
  const Vec2i size = pixels.Size();
  const int reach = static_cast<int>(kReach);
  const auto at = [&](int x, int y) { return static_cast<size_t>(y * size.x + x); };
  std::vector<uint8_t> found(static_cast<size_t>(size.x * size.y)), rows(found.size());
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) found[at(x, y)] = wanted(pixels.At(x, size.y - 1 - y));
  }
  // The nearest pixel stands for those beyond the edge.
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      uint8_t all = 1;
      for (int i = std::max(x - reach, 0); i <= std::min(x + reach, size.x - 1); ++i) all &= found[at(i, y)];
      rows[at(x, y)] = all;
    }
  }
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      uint8_t all = 1;
      for (int i = std::max(y - reach, 0); i <= std::min(y + reach, size.y - 1); ++i) all &= rows[at(x, i)];
      found[at(x, y)] = all;
    }
  }
  return found;
}

/// Whether `point` lies within the outline, which is the whole sprite if it has no corners. Its corners go
/// anticlockwise.
bool IsInside(const Outline& outline, Vec2 point) {
  const auto corners = outline.Corners();
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
    if ((to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x) < 0) return false;
  }
  return true;
}

/// An upright rectangle of whole pixels, rows from the bottom.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  int Area() const { return width * height; }
  Rect InFractionsOf(Vec2i size) const {
    return Rect::FromCorners(Vec2(x, y) / Vec2(size), Vec2(x + width, y + height) / Vec2(size));
  }
};

// The largest rectangle under the columns of set pixels that stand on each row, by a stack of the columns
// still rising.
PixelRect LargestRectIn(const std::vector<uint8_t>& mask, Vec2i size) {
  std::vector<int> heights(static_cast<size_t>(size.x) + 1, 0);
  std::vector<int> rising;
  PixelRect best;
  for (int y = size.y - 1; y >= 0; --y) {
    for (int x = 0; x < size.x; ++x) {
      heights[static_cast<size_t>(x)] =
          mask[static_cast<size_t>(y * size.x + x)] ? heights[static_cast<size_t>(x)] + 1 : 0;
    }
    rising.clear();
    for (int x = 0; x <= size.x; ++x) {
      while (!rising.empty() &&
             heights[static_cast<size_t>(rising.back())] >= heights[static_cast<size_t>(x)]) {
        const int height = heights[static_cast<size_t>(rising.back())];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        if (height * (x - left) > best.Area()) best = {left, y, x - left, height};
      }
      rising.push_back(x);
    }
  }
  return best;
}

}  // namespace

Outline OutlineOf(const Bitmap& pixels) {
  const Vec2 size = pixels.Size();
  const std::optional<Limits> limits = LimitsOf(pixels);
  if (!limits || size.x < kSmallest || size.y < kSmallest) return {};
  const Vec2 low = glm::max(Vec2(limits->low[0], limits->low[1]), Vec2(0));
  const Vec2 high = glm::min(Vec2(limits->high[0], limits->high[1]), size);
  std::vector<Vec2> polygon{low, {high.x, low.y}, high, {low.x, high.y}};
  polygon = Cut(polygon, [&](Vec2 at) { return at.x + at.y - limits->low[2]; });
  polygon = Cut(polygon, [&](Vec2 at) { return limits->high[2] - at.x - at.y; });
  polygon = Cut(polygon, [&](Vec2 at) { return at.x - at.y - limits->low[3]; });
  polygon = Cut(polygon, [&](Vec2 at) { return limits->high[3] - at.x + at.y; });
  if (polygon.size() < 3 || polygon.size() > Outline::kMostCorners ||
      AreaOf(polygon) > (1 - kLeastSaving) * size.x * size.y) {
    return {};
  }
  Outline outline;
  for (const Vec2& corner : polygon) outline.corners[static_cast<size_t>(outline.count++)] = corner / size;
  return outline;
}

Holes HolesOf(const Bitmap& pixels, const Outline& outline) {
  const Vec2i size = pixels.Size();
  std::vector<uint8_t> clear = WithinReach(pixels, [](Pixel pixel) { return pixel == Pixel{}; });
  // What lies outside the outline is not drawn anyway.
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (!IsInside(outline, (Vec2(x, y) + 0.5f) / Vec2(size)))
        clear[static_cast<size_t>(y * size.x + x)] = 0;
    }
  }
  Holes holes;
  while (holes.count < Holes::kMost) {
    const PixelRect hole = LargestRectIn(clear, size);
    if (std::min(hole.width, hole.height) < kLeastHoleSide ||
        static_cast<float>(hole.Area()) < kLeastHoleShare * static_cast<float>(size.x * size.y)) {
      break;
    }
    holes.rects[static_cast<size_t>(holes.count++)] = hole.InFractionsOf(size);
    for (int y = hole.y; y < hole.y + hole.height; ++y) {
      std::fill_n(clear.begin() + y * size.x + hole.x, hole.width, 0);
    }
  }
  return holes;
}

Rect OpaqueBoxOf(const Bitmap& pixels) {
  const std::vector<uint8_t> opaque = WithinReach(pixels, [](Pixel pixel) { return pixel.a == 255; });
  return LargestRectIn(opaque, pixels.Size()).InFractionsOf(pixels.Size());
}

}  // namespace bake
