/*
 * Turns the first touch into a trail of grid cells and compares the latest of them with a code.
 * Update hands on each change of cell, and AddRegion keeps as many timed entries as the code is
 * long.
 */
#include "services/dev_console/swipe_sequence.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "library/async/async.h"

namespace services {

SwipeSequence::SwipeSequence(int columns, int rows, std::vector<int> code, float max_seconds)
    : grid_(columns, rows), sequence(std::move(code)), maxSequenceSeconds(max_seconds) {
  ASync::EveryFrame([self = Handle(this)] {
    if (self) self->Update();
    return static_cast<bool>(self);
  });
}

void SwipeSequence::Update() {
  const Vec2i cell_size = Screen::Size() / grid_;
  if (Input::Touches().empty() || cell_size.x == 0 || cell_size.y == 0) return;
  // Integer division can leave a strip at the edge, which the clamp gives to the last cell: 100
  // pixels in 3 columns make cells of 33, and 99 / 33 = 3 becomes 2.
  const Vec2i cell(glm::clamp(Input::Touches().front().position / Vec2(cell_size), Vec2(0), Vec2(grid_ - 1)));
  // With 3 columns, column 2 of row 1 is 2 + 3 * 1 = 5.
  const int region = cell.x + grid_.x * cell.y;
  if (std::exchange(lastRegionId, region) != region) AddRegion(region);
}

void SwipeSequence::AddRegion(int region) {
  const double now = AppWide<Clocks>().real;
  sequenceQueue.push_back({now, region});
  if (sequenceQueue.size() > sequence.size()) sequenceQueue.pop_front();
  if (sequenceQueue.empty() || now - sequenceQueue.front().time > maxSequenceSeconds) return;
  if (!std::ranges::equal(sequenceQueue, sequence, {}, &RegionEntry::regionId)) return;
  sequenceQueue.clear();
  swipeSequenceComplete.Invoke();
}

}  // namespace services
