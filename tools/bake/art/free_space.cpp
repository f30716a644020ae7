/*
 * Keeps the room left on a page as overlapping rectangles in one list, which Find reads and Take
 * rewrites. Find only proposes a corner, so the caller must hand it to Take with the same cell
 * before looking for the next. Take does not check that the cell is free.
 */
#include "tools/bake/art/free_space.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace bake {

using namespace engine;

// On a page of 10 by 10 these are 9 by 10 from (1, 0) and 10 by 9 from (0, 1), which together
// leave out just (0, 0).
FreeSpace::FreeSpace(Vec2i page_size) {
  free_.push_back({{1, 0}, page_size - Vec2i(1, 0)});
  free_.push_back({{0, 1}, page_size - Vec2i(0, 1)});
}

std::optional<FreeSpace::Spot> FreeSpace::Find(Vec2i cell, Fit fit) const {
  std::optional<Spot> best;
  for (const Box& box : free_) {
    if (box.size.x < cell.x || box.size.y < cell.y) continue;
    const Vec2i left = box.size - cell;
    Spot spot{box.corner};
    switch (fit) {
      case Fit::kShortSide:
        spot.score = std::min(left.x, left.y), spot.tie = std::max(left.x, left.y);
        break;
      case Fit::kLongSide:
        spot.score = std::max(left.x, left.y), spot.tie = std::min(left.x, left.y);
        break;
      case Fit::kArea:
        spot.score = int64_t{box.size.x} * box.size.y, spot.tie = std::min(left.x, left.y);
        break;
      case Fit::kLowest:
        spot.score = box.corner.y + cell.y, spot.tie = box.corner.x;
        break;
    }
    // Strictly less, so of equal spots the earliest in the list stays.
    if (!best || std::tie(spot.score, spot.tie) < std::tie(best->score, best->tie)) best = spot;
  }
  return best;
}

void FreeSpace::Take(Vec2i corner, Vec2i cell) {
  const Box taken{corner, cell};
  // Cut appends to the list, so the old boxes are moved out before the walk.
  const std::vector<Box> before = std::exchange(free_, {});
  for (const Box& box : before) Cut(box, taken);
  DropEnclosed();
}

/// Keeps what of `free` lies beyond each side of `taken`, as up to four largest rectangles.
void FreeSpace::Cut(const Box& free, const Box& taken) {
  const Vec2i low = glm::max(free.corner, taken.corner), high = glm::min(free.End(), taken.End());
  if (high.x <= low.x || high.y <= low.y) {
    free_.push_back(free);
    return;
  }
  // With 4 by 3 taken at the corner of a free 10 by 10, 6 by 10 stays at (4, 0) and 10 by 7 at (0,
  // 3).
  if (taken.corner.x > free.corner.x)
    free_.push_back({free.corner, {taken.corner.x - free.corner.x, free.size.y}});
  if (taken.End().x < free.End().x)
    free_.push_back({{taken.End().x, free.corner.y}, {free.End().x - taken.End().x, free.size.y}});
  if (taken.corner.y > free.corner.y)
    free_.push_back({free.corner, {free.size.x, taken.corner.y - free.corner.y}});
  if (taken.End().y < free.End().y)
    free_.push_back({{free.corner.x, taken.End().y}, {free.size.x, free.End().y - taken.End().y}});
}

// A piece within a larger box adds no room, but would lengthen the list and make a cell seem to
// fit more tightly than it does.
void FreeSpace::DropEnclosed() {
  const auto encloses = [](const Box& outer, const Box& inner) {
    return glm::all(glm::lessThanEqual(outer.corner, inner.corner)) &&
           glm::all(glm::greaterThanEqual(outer.End(), inner.End()));
  };
  std::vector<bool> enclosed(free_.size());
  for (size_t i = 0; i < free_.size(); ++i) {
    for (size_t j = 0; j < free_.size() && !enclosed[i]; ++j) {
      // Of two alike, the first stays.
      if (i != j && !enclosed[j] && encloses(free_[j], free_[i]) && (j < i || !encloses(free_[i], free_[j])))
        enclosed[i] = true;
    }
  }
  size_t kept = 0;
  for (size_t i = 0; i < free_.size(); ++i) {
    if (!enclosed[i]) free_[kept++] = free_[i];
  }
  free_.resize(kept);
}

}  // namespace bake
