#pragma once

#include <array>
#include <span>

#include "engine/math/rect.h"

namespace engine {

/// A convex polygon, as a sprite's texture coordinates, that is cut into the convex pieces that lie around
/// upright holes in it. Each cut is along an upright line, and the corners that it makes lie exactly on
/// that line, so that pieces on either side of it meet there without a gap or an overlap.
class PiecesAroundHoles {
 public:
  /// Room for an octagon cut by the four sides of a hole, each side adding a corner at most.
  static constexpr size_t kRoom = 12;

  struct Piece {
    std::array<Vec2, kRoom> corners{};
    size_t count = 0;

    std::span<const Vec2> Corners() const { return {corners.data(), count}; }
  };

  /// Visits each piece of `polygon` that lies outside all `holes`, as a `Piece`. A piece that no hole
  /// touches is visited as it is.
  template <class Visit>
  static void ForEach(const Piece& polygon, std::span<const Rect> holes, const Visit& visit) {
    if (polygon.count < 3) return;
    if (holes.empty()) return visit(polygon);
    const Rect hole = holes.front();
    const auto rest = holes.subspan(1);
    if (!Overlaps(polygon, hole)) return ForEach(polygon, rest, visit);
    const Vec2 low = hole.Min(), high = hole.Max();
    // Beside the hole, left and right, whole; between them, below it and above it.
    ForEach(Kept(polygon, 0, low.x, false), rest, visit);
    ForEach(Kept(polygon, 0, high.x, true), rest, visit);
    const Piece between = Kept(Kept(polygon, 0, low.x, true), 0, high.x, false);
    ForEach(Kept(between, 1, low.y, false), rest, visit);
    ForEach(Kept(between, 1, high.y, true), rest, visit);
  }

 private:
  static bool Overlaps(const Piece& polygon, const Rect& hole);
  /// The part of `polygon` whose coordinate `axis` is at least `at` if `above`, or at most `at` if not.
  static Piece Kept(const Piece& polygon, int axis, float at, bool above);
};

}  // namespace engine
