#pragma once

#include <deque>
#include <optional>

#include "engine/data/event.h"
#include "engine/math/vector.h"
#include "services/runtime_object.h"

namespace services {

/// Watches for a finger that passes through given cells of the screen in time. Cells are numbered row by row
/// from the lower left.
class SwipeSequence : public RuntimeObject {
 public:
  /// It looks at the first touch in every frame for as long as it lives. An empty code never matches.
  SwipeSequence(int columns, int rows, std::vector<int> code, float max_seconds);

  Event<> swipeSequenceComplete;

 private:
  struct RegionEntry {
    double time;
    int regionId;
  };

  void Update();
  void AddRegion(int region);

  Vec2i grid_;
  std::vector<int> sequence;
  float maxSequenceSeconds;
  std::deque<RegionEntry> sequenceQueue;
  std::optional<int> lastRegionId;
};

}  // namespace services
