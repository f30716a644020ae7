#pragma once

#include <utility>
#include <vector>

#include "engine/math/random.h"

namespace game::ShuffleList {

/// Puts the items in a random order.
template <class T>
void Shuffle(std::vector<T>& items) {
  for (int left = static_cast<int>(items.size()); left > 1; --left) {
    std::swap(items[engine::Random::Range(0, left)], items[left - 1]);
  }
}

}  // namespace game::ShuffleList
