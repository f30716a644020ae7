#include "tools/bake/art/packing.h"

#include <algorithm>
#include <vector>

namespace bake {

using namespace engine;

namespace {

/// A free rectangle of a page.
struct Gap {
  int page;
  Vec2i corner, size;
};

/// Puts each cell, tallest first, in the lowest gap that holds it. What is left beside and below the cell
/// becomes two new gaps. Returns the number of pages.
int PackOnto(Vec2i page_size, std::span<AtlasEntry* const> tallest_first) {
  std::vector<Gap> gaps;
  int pages = 0;
  for (AtlasEntry* entry : tallest_first) {
    const Vec2i cell = entry->CellSize();
    Gap* best = nullptr;
    for (Gap& gap : gaps) {
      if (gap.size.x >= cell.x && gap.size.y >= cell.y && (!best || gap.size.y < best->size.y)) best = &gap;
    }
    if (!best) best = &gaps.emplace_back(Gap{pages++, {}, page_size});
    const Gap gap = *best;
    entry->page = gap.page;
    entry->corner = gap.corner;
    *best = {gap.page, gap.corner + Vec2i(cell.x, 0), {gap.size.x - cell.x, cell.y}};
    if (gap.size.y > cell.y)
      gaps.push_back({gap.page, gap.corner + Vec2i(0, cell.y), gap.size - Vec2i(0, cell.y)});
  }
  return pages;
}

}  // namespace

AtlasHeader Pack(std::span<AtlasEntry> entries) {
  std::vector<AtlasEntry*> tallest_first;
  for (AtlasEntry& entry : entries) tallest_first.push_back(&entry);
  std::ranges::stable_sort(tallest_first, std::greater(),
                           [](AtlasEntry* entry) { return entry->CellSize().y; });

  // All pages have one size, so try several: the last page should be nearly full too.
  constexpr int kHeightStep = 128;
  const int tallest = entries.empty() ? 1 : tallest_first.front()->CellSize().y;
  Vec2i best_size;
  int fewest_rows = std::numeric_limits<int>::max();
  for (Vec2i size(kLargestPage); size.y >= std::max(tallest, kLargestPage / 4); size.y -= kHeightStep) {
    const int rows = PackOnto(size, tallest_first) * size.y;
    if (rows < fewest_rows) best_size = size;
    fewest_rows = std::min(rows, fewest_rows);
  }
  return {.page_size = best_size, .page_count = PackOnto(best_size, tallest_first)};
}

}  // namespace bake
