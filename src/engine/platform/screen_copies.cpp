/*
 * Merges rectangles greedily: each round finds the pair whose union saves the most, replaces the
 * first with the union and drops the second. It ends when no pair saves anything, at the latest
 * with one rectangle left. The lists of copies and areas run in parallel, so both change together.
 */
#include "engine/platform/screen_copies.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

double Area(const Rect& rect) {
  return double(rect.width) * rect.height;
}

Rect Around(const Rect& a, const Rect& b) {
  return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

}  // namespace

// There are a few dozen rectangles at most, so every pair is weighed again after each merge.
std::vector<Rect> FewerCopies(std::span<const Rect> changed, double pixels_per_copy) {
  std::vector<Rect> copies(changed.begin(), changed.end());
  std::vector<double> areas(copies.size());
  std::ranges::transform(copies, areas.begin(), Area);
  for (;;) {
    double best_saving = 0;
    size_t keep = 0, drop = 0;
    for (size_t i = 0; i < copies.size(); ++i) {
      for (size_t j = i + 1; j < copies.size(); ++j) {
        // Two 10x10 squares side by side at 50 pixels per copy save 100 + 100 + 50 - 200 = 50;
        // with a gap of 10 they save 250 - 300 = -50 and stay separate.
        const double saving = areas[i] + areas[j] + pixels_per_copy - Area(Around(copies[i], copies[j]));
        if (saving > best_saving) std::tie(best_saving, keep, drop) = std::tuple(saving, i, j);
      }
    }
    if (best_saving <= 0) return copies;
    copies[keep] = Around(copies[keep], copies[drop]);
    areas[keep] = Area(copies[keep]);
    copies.erase(copies.begin() + static_cast<std::ptrdiff_t>(drop));
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(drop));
  }
}

}  // namespace engine
