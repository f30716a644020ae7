#pragma once

#include "engine/math/vector.h"

namespace engine {

/// An upright rectangle given by its lower left corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static Rect FromCenter(Vec2 center, Vec2 size) {
    return FromCorners(center - size / 2.f, center + size / 2.f);
  }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() / 2.f; }

  /// The left and lower edges belong to the rectangle; the right and upper ones do not.
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  bool Overlaps(const Rect& other) const {
    return other.x + other.width > x && other.x < x + width && other.y + other.height > y &&
           other.y < y + height;
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace engine
