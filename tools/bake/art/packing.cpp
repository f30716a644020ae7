#include "tools/bake/art/packing.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace bake {

using namespace engine;

namespace {

/// A free rectangle of a page.
struct Gap {
  int page;
  Vec2i corner, size;
};

/// The lowest gap that holds the cell, or null.
Gap* LowestHolding(std::vector<Gap>& gaps, Vec2i cell) {
  Gap* best = nullptr;
  for (Gap& gap : gaps) {
    if (gap.size.x >= cell.x && gap.size.y >= cell.y && (!best || gap.size.y < best->size.y)) best = &gap;
  }
  return best;
}

/// A new page is free but for its white cell: below it, a gap as wide, and beside both, the rest.
void AddPage(std::vector<Gap>& gaps, int page, Vec2i page_size) {
  gaps.push_back({page, {0, kWhiteCell}, {kWhiteCell, page_size.y - kWhiteCell}});
  gaps.push_back({page, {kWhiteCell, 0}, page_size - Vec2i(kWhiteCell, 0)});
}

/// Puts each cell, tallest first, in the lowest gap that holds it. What is left beside and below the cell
/// becomes two new gaps. Returns the number of pages.
int PackOnto(Vec2i page_size, std::span<AtlasEntry* const> tallest_first) {
  std::vector<Gap> gaps;
  int pages = 0;
  for (AtlasEntry* entry : tallest_first) {
    const Vec2i cell = entry->CellSize();
    Gap* best = LowestHolding(gaps, cell);
    if (!best) {
      AddPage(gaps, pages++, page_size);
      best = LowestHolding(gaps, cell);
    }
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

AtlasHeader Pack(std::span<AtlasEntry> entries, std::span<const int> group_of, std::span<AtlasGroup> groups) {
  std::vector<std::vector<AtlasEntry*>> tallest_first(groups.size());
  for (size_t i = 0; i < entries.size(); ++i) tallest_first.at(group_of[i]).push_back(&entries[i]);
  Vec2i largest_cell(1);
  for (auto& group : tallest_first) {
    std::ranges::stable_sort(group, std::greater(), [](AtlasEntry* entry) { return entry->CellSize().y; });
    for (const AtlasEntry* entry : group) largest_cell = glm::max(largest_cell, entry->CellSize());
  }
  const auto pack_all = [&](Vec2i size) {
    int pages = 0;
    for (size_t group = 0; group < groups.size(); ++group) {
      const int own = PackOnto(size, tallest_first[group]);
      for (AtlasEntry* entry : tallest_first[group]) entry->page += pages;
      groups[group].first_page = pages;
      groups[group].page_count = own;
      pages += own;
    }
    return pages;
  };

  // All pages have one size, so try many: the last page of each group is part empty, and a screen holds its
  // groups' pages whole, so what counts is the pixels of all pages together.
  constexpr int kStep = 2 * AtlasEntry::kGrid;
  Vec2i best_size;
  int64_t fewest_pixels = std::numeric_limits<int64_t>::max();
  for (int width = kLargestPage; width >= largest_cell.x + kWhiteCell; width -= kStep) {
    for (int height = kLargestPage; height >= std::max(largest_cell.y, kLargestPage / 8); height -= kStep) {
      const Vec2i size(width, height);
      const int64_t pixels = int64_t{pack_all(size)} * width * height;
      if (pixels < fewest_pixels) best_size = size;
      fewest_pixels = std::min(pixels, fewest_pixels);
    }
  }
  return {.page_size = best_size, .page_count = pack_all(best_size)};
}

}  // namespace bake
