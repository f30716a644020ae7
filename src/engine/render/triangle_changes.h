#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/triangle_ages.h"

namespace engine {

/// Whole pixels, the first ones included and the last ones not.
struct PixelBox {
  int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool operator==(const PixelBox&) const = default;
  bool IsEmpty() const { return x0 >= x1 || y0 >= y1; }
  bool Overlaps(const PixelBox& other) const {
    return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
  }
  /// Around both; an empty box adds nothing.
  PixelBox Around(const PixelBox& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
  }
  PixelBox Within(const PixelBox& other) const {
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
  }
};

/// Tells where a picture's triangles differ from the last picture's. Each triangle is known by a sum of all
/// that it draws, so one that is in both pictures draws the same pixels in both, unless the others that it
/// overlaps are drawn in another order around it. What differs is then the triangles of either picture that
/// are not in the other, and of those in both, the stretch between the longest run that starts both
/// pictures alike and the longest that ends them alike: every pixel that changes lies in one of these. The
/// triangles' ages tell which of them the other picture holds.
class TriangleChanges {
 public:
  /// Begins the next picture.
  void Begin();
  /// Adds the next triangle of the picture, in the order drawn: `sum` sums up all that it draws, and `box`
  /// holds every pixel that it covers. Gives in how many pictures in a row it has been drawn, this one
  /// included.
  int Add(uint64_t sum, PixelBox box);
  /// Finds the boxes of the triangles that differ from the last picture's, each box once and none that is
  /// empty, and makes this picture the last one. Valid until the next `Begin`.
  std::span<const PixelBox> Finish();
  /// Takes every triangle to be new in the next picture, and the last picture to be unknown.
  void Forget() {
    ages_.Forget();
    last_drawn_.clear();
  }
  /// Keeps no more room than pictures like the last one need.
  void GiveBackSpareRoom();

 private:
  struct Drawn {
    uint64_t sum;
    PixelBox box;
  };

  /// Adds `box` to the boxes changed, unless it is empty.
  void Note(const PixelBox& box);
  /// Leaves each box changed in the list once. Most of what moves at rest moves by less than a pixel and
  /// keeps its box, and the two halves of a quad share theirs, so most boxes come more than once, and each
  /// costs the damage a pass over its tiles.
  void KeepEachOnce();

  TriangleAges ages_;
  std::vector<Drawn> drawn_, last_drawn_;
  /// The triangles that both pictures hold, in the order drawn, by their places in `drawn_` and in
  /// `last_drawn_`.
  std::vector<uint32_t> kept_, last_kept_;
  std::vector<PixelBox> changed_;
  /// The boxes kept by `KeepEachOnce`, as a table of open addresses.
  std::vector<uint64_t> noted_;
};

}  // namespace engine
