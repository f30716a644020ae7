#pragma once

#include "engine/data/codec.h"

namespace engine {

/// Margins inside the four sides of a rectangle. Written as one number for all, as `[sides, top and bottom]`
/// or as
/// `[left, top, right, bottom]`.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  /// The width and height that they take together.
  Vec2 Total() const { return {left + right, top + bottom}; }
};

template <>
struct Codec<Insets> {
  static void Read(Insets& insets, const Node& node, const ReadContext&);
};

}  // namespace engine
