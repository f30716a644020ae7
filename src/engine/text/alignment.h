#pragma once

#include "engine/math/vector.h"

namespace engine {

/// Where content sits in a box that has room to spare.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of the spare room that goes to the left of the content (x) and above it (y).
inline Vec2 SpareRoomBefore(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vec2(index % 3, index / 3) / 2.f;
}

}  // namespace engine
