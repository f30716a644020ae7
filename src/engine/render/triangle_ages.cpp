#include "engine/render/triangle_ages.h"

#include <algorithm>
#include <bit>

#include "engine/base/spare_room.h"

namespace engine {

void TriangleAges::Begin() {
  std::swap(now_, last_);
  now_.sums.clear();
  now_.ages.clear();
  now_.slots.clear();
  held_.assign(last_.sums.size(), 0);
  next_ = 0;
}

// The age of a sum depends only on the last picture, so a triangle drawn twice in one picture is as old as it
// was the first time. One that is new is taken to stand in for the one that it is read in step with, as what
// moves does, and one found elsewhere brings the reading there.
int TriangleAges::Add(uint64_t sum) {
  int before = 0;
  if (next_ < last_.sums.size() && last_.sums[next_] == sum) {
    held_[next_] = 1;
    before = last_.ages[next_++];
  } else if (!last_.sums.empty()) {
    const Slot& was = last_.Find(sum);
    if (was.age != 0) {
      held_[was.first] = 1;
      before = was.age;
      next_ = size_t{was.first} + 1;
    } else {
      ++next_;
    }
  }
  const auto age = static_cast<uint8_t>(std::min(before + 1, kOldest));
  now_.sums.push_back(sum);
  now_.ages.push_back(age);
  return age;
}

bool TriangleAges::HoldsLast(size_t index) {
  return held_[index] != 0 || now_.Find(last_.sums[index]).age != 0;
}

void TriangleAges::Forget() {
  for (Picture* picture : {&now_, &last_}) {
    picture->sums.clear();
    picture->ages.clear();
    picture->slots.clear();
  }
  held_.clear();
  next_ = 0;
}

void TriangleAges::GiveBackSpareRoom() {
  for (Picture* picture : {&now_, &last_})
    engine::GiveBackSpareRoom(picture->sums, picture->ages, picture->slots);
  engine::GiveBackSpareRoom(held_);
}

const TriangleAges::Slot& TriangleAges::Picture::Find(uint64_t sum) {
  if (slots.empty()) {
    slots.assign(std::bit_ceil(std::max<size_t>(sums.size() * 2, 16)), Slot{0, 0, 0});
    for (size_t i = 0; i < sums.size(); ++i) {
      Slot& slot = slots[SlotOf(sums[i])];
      if (slot.age == 0) slot = {sums[i], static_cast<uint32_t>(i), ages[i]};
    }
  }
  return slots[SlotOf(sum)];
}

size_t TriangleAges::Picture::SlotOf(uint64_t sum) const {
  const size_t mask = slots.size() - 1;
  size_t slot = sum & mask;
  while (slots[slot].age != 0 && slots[slot].sum != sum) slot = (slot + 1) & mask;
  return slot;
}

}  // namespace engine
