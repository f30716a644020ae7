#include "engine/render/triangle_changes.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

/// Marks an empty slot; a sum that is zero is kept as one, so that it is taken for a triangle summed up to
/// one, as unlikely as any two sums being alike, which the tiles' own sums already count on never to happen.
constexpr uint64_t kEmpty = 0;

uint64_t Stored(uint64_t sum) {
  return sum == kEmpty ? 1 : sum;
}

/// Only an empty box is all zeros, and none is noted.
uint64_t KeyOf(const PixelBox& box) {
  static_assert(sizeof(PixelBox) == sizeof(uint64_t));
  uint64_t key;
  std::memcpy(&key, &box, sizeof(key));
  return key;
}

}  // namespace

// At most half full, so that a search ends soon.
void TriangleChanges::Sums::Fill(std::span<const Drawn> drawn) {
  slots_.assign(std::bit_ceil(std::max<size_t>(drawn.size() * 2, 16)), kEmpty);
  const size_t mask = slots_.size() - 1;
  for (const Drawn& triangle : drawn) {
    const uint64_t sum = Stored(triangle.sum);
    size_t slot = sum & mask;
    while (slots_[slot] != kEmpty && slots_[slot] != sum) slot = (slot + 1) & mask;
    slots_[slot] = sum;
  }
}

bool TriangleChanges::Sums::Holds(uint64_t sum) const {
  if (slots_.empty()) return false;
  sum = Stored(sum);
  const size_t mask = slots_.size() - 1;
  for (size_t slot = sum & mask;; slot = (slot + 1) & mask) {
    if (slots_[slot] == sum) return true;
    if (slots_[slot] == kEmpty) return false;
  }
}

void TriangleChanges::Sort(std::span<const Drawn> drawn, const Sums& other, std::vector<const Drawn*>& kept) {
  kept.clear();
  for (const Drawn& triangle : drawn) {
    if (other.Holds(triangle.sum)) {
      kept.push_back(&triangle);
    } else {
      Note(triangle.box);
    }
  }
}

// A box that comes again at once, as the second half of a quad does, is passed over before it is looked up.
void TriangleChanges::Note(const PixelBox& box) {
  if (!box.IsEmpty() && (changed_.empty() || !(changed_.back() == box))) changed_.push_back(box);
}

// The boxes' keys are scattered over the table by a multiplication, as a box's corners are small numbers.
void TriangleChanges::KeepEachOnce() {
  noted_.assign(std::bit_ceil(std::max<size_t>(changed_.size() * 2, 16)), kEmpty);
  const size_t mask = noted_.size() - 1;
  size_t kept = 0;
  for (const PixelBox& box : changed_) {
    const uint64_t key = KeyOf(box);
    size_t slot = ((key * 0x9e3779b97f4a7c15) >> 32) & mask;
    while (noted_[slot] != kEmpty && noted_[slot] != key) slot = (slot + 1) & mask;
    if (noted_[slot] == key) continue;
    noted_[slot] = key;
    changed_[kept++] = box;
  }
  changed_.resize(kept);
}

std::span<const PixelBox> TriangleChanges::Finish() {
  changed_.clear();
  sums_.Fill(drawn_);
  Sort(drawn_, last_sums_, kept_);
  Sort(last_drawn_, sums_, last_kept_);
  size_t start = 0, end = kept_.size(), last_end = last_kept_.size();
  while (start < end && start < last_end && kept_[start]->sum == last_kept_[start]->sum) ++start;
  while (end > start && last_end > start && kept_[end - 1]->sum == last_kept_[last_end - 1]->sum) {
    --end;
    --last_end;
  }
  for (size_t i = start; i < end; ++i) Note(kept_[i]->box);
  for (size_t i = start; i < last_end; ++i) Note(last_kept_[i]->box);
  KeepEachOnce();
  std::swap(drawn_, last_drawn_);
  std::swap(sums_, last_sums_);
  return changed_;
}

}  // namespace engine
