#include "tools/bake/art/packing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>

#include "tools/bake/art/free_space.h"

namespace bake {

using namespace engine;

namespace {

constexpr int kGrid = AtlasEntry::kGrid;
constexpr int kMostPages = std::numeric_limits<int>::max();

/// Each of these orders packs some mixes of cells best: tallest, largest, longest, widest, of the longest
/// edges all round, thickest first.
const std::array<std::function<int64_t(Vec2i)>, 6> kOrders = {
    [](Vec2i cell) { return int64_t{cell.y} << 16 | cell.x; },
    [](Vec2i cell) { return int64_t{cell.x} * cell.y; },
    [](Vec2i cell) { return int64_t{std::max(cell.x, cell.y)} << 16 | std::min(cell.x, cell.y); },
    [](Vec2i cell) { return int64_t{cell.x} << 16 | cell.y; },
    [](Vec2i cell) { return int64_t{cell.x + cell.y} << 16 | std::max(cell.x, cell.y); },
    [](Vec2i cell) { return int64_t{std::min(cell.x, cell.y)} << 16 | std::max(cell.x, cell.y); },
};
constexpr std::array kFits = {Fit::kShortSide, Fit::kLongSide, Fit::kArea, Fit::kLowest};

/// How a group's cells are packed: in which of `kOrders`, and by which of `kFits`.
struct Way {
  int order = 0;
  int fit = 0;
};

/// The cells of a group's entries, in grid cells, and the orders in which to pack them.
struct GroupCells {
  std::vector<AtlasEntry*> entries;
  std::vector<Vec2i> cells;
  std::array<std::vector<int>, kOrders.size()> orders;
  int64_t area = 0;

  void Order() {
    for (size_t order = 0; order < kOrders.size(); ++order) {
      std::vector<int>& indices = orders[order];
      indices.resize(cells.size());
      std::iota(indices.begin(), indices.end(), 0);
      std::ranges::stable_sort(indices, std::greater(), [&](int i) { return kOrders[order](cells[i]); });
    }
  }
};

/// Puts each cell, in the way's order, on the first page that holds it, where it fits best there, and on a
/// new page if none does. Returns the number of pages, or `kMostPages` as soon as it is over `most`. Places
/// the entries if asked to.
int PackGroup(const GroupCells& group, Vec2i page_size, Way way, int most, bool place = false) {
  std::vector<FreeSpace> pages;
  for (const int i : group.orders[way.order]) {
    const Vec2i cell = group.cells[i];
    std::optional<FreeSpace::Spot> spot;
    size_t page = 0;
    while (page < pages.size() && !(spot = pages[page].Find(cell, kFits[way.fit]))) ++page;
    if (!spot) {
      if (static_cast<int>(pages.size()) >= most) return kMostPages;
      spot = pages.emplace_back(page_size).Find(cell, kFits[way.fit]);
    }
    pages[page].Take(spot->corner, cell);
    if (place) {
      group.entries[i]->page = static_cast<int>(page);
      group.entries[i]->corner = spot->corner * kGrid;
    }
  }
  return static_cast<int>(pages.size());
}

/// What a page size costs, in pixels: the most that a screen holds, then all pages, then one. The lower the
/// better.
struct Cost {
  int64_t held = 0, all = 0, page = 0;
  auto operator<=>(const Cost&) const = default;
};

/// The pages that each group takes at one page size, and what they cost.
class Layout {
 public:
  Layout(std::span<const GroupCells> groups, std::span<const std::vector<int>> held_together, Vec2i page_size)
      : groups_(groups),
        held_together_(held_together),
        page_size_(page_size),
        pages_(groups.size()),
        ways_(groups.size()) {
    const int64_t room = int64_t{page_size.x} * page_size.y - 1;
    for (size_t group = 0; group < groups.size(); ++group)
      pages_[group] = static_cast<int>((groups[group].area + room - 1) / room);
  }

  Vec2i PageSize() const { return page_size_; }
  Way WayOf(size_t group) const { return ways_[group]; }
  int PagesOf(size_t group) const { return pages_[group]; }

  /// As it is so far: a bound below what it can cost until every group is packed.
  Cost Costs() const {
    const int64_t page = int64_t{page_size_.x} * page_size_.y * kGrid * kGrid;
    Cost cost{.all = std::reduce(pages_.begin(), pages_.end()) * page, .page = page};
    for (const std::vector<int>& held : held_together_) {
      int64_t pages = 0;
      for (const int group : held) pages += pages_.at(group);
      cost.held = std::max(cost.held, pages * page);
    }
    return cost;
  }

  /// Packs each group in the way that takes fewest pages, largest group first, and gives up as soon as it
  /// cannot cost less than `beat`. Whether it does.
  bool Beats(const Cost& beat) {
    std::vector<size_t> largest_first(groups_.size());
    std::iota(largest_first.begin(), largest_first.end(), 0);
    std::ranges::stable_sort(largest_first, std::greater(),
                             [&](size_t group) { return groups_[group].area; });
    for (const size_t group : largest_first) {
      if (!PackFewest(group) || Costs() >= beat) return false;
    }
    return true;
  }

 private:
  /// Stops at the first way that reaches the bound.
  bool PackFewest(size_t group) {
    const int bound = pages_[group];
    int fewest = kMostPages;
    for (int order = 0; order < static_cast<int>(kOrders.size()) && fewest > bound; ++order) {
      for (int fit = 0; fit < static_cast<int>(kFits.size()) && fewest > bound; ++fit) {
        const int pages = PackGroup(groups_[group], page_size_, {order, fit}, fewest - 1);
        if (pages < fewest) fewest = pages, ways_[group] = {order, fit};
      }
    }
    pages_[group] = fewest;
    return fewest != kMostPages;
  }

  std::span<const GroupCells> groups_;
  std::span<const std::vector<int>> held_together_;
  Vec2i page_size_;
  std::vector<int> pages_;
  std::vector<Way> ways_;
};

/// Every page size from the largest down to one that holds the largest cell, in grid cells, with the pages
/// that can cost least first.
std::vector<Layout> PageSizes(std::span<const GroupCells> groups,
                              std::span<const std::vector<int>> held_together) {
  Vec2i largest_cell(1);
  for (const GroupCells& group : groups) {
    for (const Vec2i& cell : group.cells) largest_cell = glm::max(largest_cell, cell);
  }
  constexpr int kLargest = kLargestPage / kGrid, kLowest = kLargest / 8;
  std::vector<Layout> sizes;
  for (int width = kLargest; width >= largest_cell.x + 1; --width) {
    for (int height = kLargest; height >= std::max(largest_cell.y, kLowest); --height)
      sizes.emplace_back(groups, held_together, Vec2i(width, height));
  }
  std::ranges::stable_sort(sizes, {}, &Layout::Costs);
  return sizes;
}

}  // namespace

AtlasHeader Pack(std::span<AtlasEntry> entries, std::span<const int> group_of, std::span<AtlasGroup> groups,
                 std::span<const std::vector<int>> held_together) {
  std::vector<GroupCells> cells(groups.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    GroupCells& group = cells.at(group_of[i]);
    const Vec2i cell = entries[i].CellSize() / kGrid;
    group.entries.push_back(&entries[i]);
    group.cells.push_back(cell);
    group.area += int64_t{cell.x} * cell.y;
  }
  for (GroupCells& group : cells) group.Order();

  // A screen holds its groups' pages whole, so the last page of each is part empty, and the fuller pages
  // of one size can take less than those of a smaller one: try every size that can cost less than the best
  // so far, cheapest first.
  constexpr int64_t kAny = std::numeric_limits<int64_t>::max();
  std::optional<Layout> best;
  for (Layout& layout : PageSizes(cells, held_together)) {
    const Cost beat = best ? best->Costs() : Cost{kAny, kAny, kAny};
    if (layout.Costs() >= beat) break;
    if (layout.Beats(beat)) best = std::move(layout);
  }

  int pages = 0;
  for (size_t group = 0; group < groups.size(); ++group) {
    PackGroup(cells[group], best->PageSize(), best->WayOf(group), kMostPages, true);
    for (AtlasEntry* entry : cells[group].entries) entry->page += pages;
    groups[group].first_page = pages;
    groups[group].page_count = best->PagesOf(group);
    pages += best->PagesOf(group);
  }
  return {.page_size = best->PageSize() * kGrid, .page_count = pages};
}

}  // namespace bake
