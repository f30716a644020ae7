#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector.h"

namespace bake {

/// How a cell chooses among the free rectangles of a page that hold it.
enum class Fit {
  kShortSide,  ///< The one that it leaves the narrowest strip of.
  kLongSide,   ///< The one whose wider strip left is narrowest.
  kArea,       ///< The smallest.
  kLowest,     ///< The one that puts its lower edge highest, then furthest left.
};

/// The free space of a page, kept as every largest rectangle that fits in it: they overlap, and a cell that
/// takes part of one is cut out of all, so that no way of using what is left is lost. In grid cells.
class FreeSpace {
 public:
  /// Where a cell would go, and how well it fits there: the lower the better.
  struct Spot {
    engine::Vec2i corner;
    int64_t score = 0, tie = 0;
  };

  /// A page free but for its white cell, one grid cell at its upper left corner.
  explicit FreeSpace(engine::Vec2i page_size);

  std::optional<Spot> Find(engine::Vec2i cell, Fit fit) const;
  /// Marks the cell at `corner` as taken.
  void Take(engine::Vec2i corner, engine::Vec2i cell);

 private:
  struct Box {
    engine::Vec2i corner, size;
    engine::Vec2i End() const { return corner + size; }
  };

  void Cut(const Box& free, const Box& taken);
  void DropEnclosed();

  std::vector<Box> free_;
};

}  // namespace bake
