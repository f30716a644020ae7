#include "engine/render/triangle_ages.h"

#include <algorithm>
#include <bit>

namespace engine {

void TriangleAges::Begin(size_t triangles) {
  std::swap(slots_, last_);
  slots_.assign(std::bit_ceil(std::max<size_t>(triangles * 2, 16)), Slot{0, 0});
}

TriangleAges::Slot& TriangleAges::Find(std::vector<Slot>& slots, uint64_t sum) {
  const size_t mask = slots.size() - 1;
  size_t slot = sum & mask;
  while (slots[slot].age != 0 && slots[slot].sum != sum) slot = (slot + 1) & mask;
  return slots[slot];
}

// A triangle drawn twice in one picture is as old as it was the first time.
int TriangleAges::Add(uint64_t sum) {
  Slot& slot = Find(slots_, sum);
  if (slot.age != 0) return slot.age;
  const int before = last_.empty() ? 0 : Find(last_, sum).age;
  slot = {sum, static_cast<uint8_t>(std::min(before + 1, kOldest))};
  return slot.age;
}

}  // namespace engine
