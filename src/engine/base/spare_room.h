#pragma once

#include <iterator>
#include <vector>

namespace engine {

/// Buffers that are filled afresh for every picture keep the room of the largest picture ever drawn, a pan's
/// or a ride's; once pictures have been small for a while, the room they do not use is given back with this.
/// A vector that holds less than half of its room, and whose room is worth the trouble, is left room for a
/// quarter more than it holds, so that pictures like the last one fit it without growing it again.
template <class T>
void GiveBackSpareRoom(std::vector<T>& items) {
  constexpr size_t kWorthGivingBack = 16 << 10;
  if (items.capacity() * sizeof(T) < kWorthGivingBack || items.capacity() / 2 <= items.size()) return;
  std::vector<T> kept;
  kept.reserve(items.size() + items.size() / 4);
  kept.insert(kept.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
  items.swap(kept);
}

template <class... Vectors>
void GiveBackSpareRoom(Vectors&... vectors) {
  (GiveBackSpareRoom(vectors), ...);
}

}  // namespace engine
