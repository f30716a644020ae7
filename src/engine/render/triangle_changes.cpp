#include "engine/render/triangle_changes.h"

#include <bit>
#include <cstring>

#include "engine/base/spare_room.h"

namespace engine {
namespace {

/// Marks an empty slot of the boxes' table.
constexpr uint64_t kEmpty = 0;

/// Only an empty box is all zeros, and none is noted.
uint64_t KeyOf(const PixelBox& box) {
  static_assert(sizeof(PixelBox) == sizeof(uint64_t));
  uint64_t key;
  std::memcpy(&key, &box, sizeof(key));
  return key;
}

}  // namespace

void TriangleChanges::Begin() {
  drawn_.clear();
  kept_.clear();
  changed_.clear();
  ages_.Begin();
}

void TriangleChanges::GiveBackSpareRoom() {
  ages_.GiveBackSpareRoom();
  engine::GiveBackSpareRoom(drawn_, last_drawn_, kept_, last_kept_, changed_, noted_);
}

// A triangle older than this picture was in the last one.
int TriangleChanges::Add(uint64_t sum, PixelBox box) {
  const int age = ages_.Add(sum);
  if (age > 1) {
    kept_.push_back(static_cast<uint32_t>(drawn_.size()));
  } else {
    Note(box);
  }
  drawn_.push_back({sum, box});
  return age;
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
  last_kept_.clear();
  for (uint32_t i = 0; i < last_drawn_.size(); ++i) {
    if (ages_.HoldsLast(i)) {
      last_kept_.push_back(i);
    } else {
      Note(last_drawn_[i].box);
    }
  }
  const auto sum_of = [](const std::vector<Drawn>& drawn, uint32_t i) { return drawn[i].sum; };
  size_t start = 0, end = kept_.size(), last_end = last_kept_.size();
  while (start < end && start < last_end &&
         sum_of(drawn_, kept_[start]) == sum_of(last_drawn_, last_kept_[start])) {
    ++start;
  }
  while (end > start && last_end > start &&
         sum_of(drawn_, kept_[end - 1]) == sum_of(last_drawn_, last_kept_[last_end - 1])) {
    --end;
    --last_end;
  }
  for (size_t i = start; i < end; ++i) Note(drawn_[kept_[i]].box);
  for (size_t i = start; i < last_end; ++i) Note(last_drawn_[last_kept_[i]].box);
  KeepEachOnce();
  std::swap(drawn_, last_drawn_);
  return changed_;
}

}  // namespace engine
