#pragma once

// Ranges to pick from or to blend across. `min` may lie above `max`, and every `t` is clamped to [0, 1].

#include <string>
#include <vector>

#include "engine/data/describe.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "library/library.h"

namespace library {

/// A range of numbers, both ends included.
struct MinMaxFloat {
  DECLARE_TYPE(MinMaxFloat);

  float min = 0;
  float max = 0;

  float Lerp(float t) const { return engine::Lerp(min, max, t); }
  /// 0 when the ends are equal.
  float InverseLerp(float value) const { return engine::InverseLerp(min, max, value); }
  float Random() const;
  float Range() const { return max - min; }
  float Clamp(float value) const { return engine::Clamp(value, min, max); }
  /// A reversed range does not contain its ends.
  bool Contains(float value) const { return (value < min) != (value <= max); }

  MinMaxFloat DeepCopy() const { return *this; }
  std::vector<std::string> GetDiff(MinMaxFloat other) const;
  bool operator==(const MinMaxFloat&) const = default;
};

/// A range of whole numbers, both ends included.
struct MinMaxInt {
  DECLARE_TYPE(MinMaxInt);

  int min = 0;
  int max = 0;

  /// Halves go to the even neighbour.
  int Lerp(float t) const { return RoundToInt(engine::Lerp<float>(min, max, t)); }
  int Random() const;
  int Range() const { return max - min; }
  int Clamp(int value) const { return engine::Clamp(value, min, max); }
  bool Contains(int value) const { return (value < min) != (value <= max); }

  bool operator==(const MinMaxInt&) const = default;
};

/// A rectangle between two corners.
struct MinMaxVector2 {
  DECLARE_TYPE(MinMaxVector2);

  Vec2 min;
  Vec2 max;

  Vec2 Lerp(float t) const { return engine::Lerp(min, max, t); }
  Vec2 LerpXY(float x, float y) const { return {Lerp(x).x, Lerp(y).y}; }
  Vec2 Random() const;
};

/// A box between two corners.
struct MinMaxVector3 {
  DECLARE_TYPE(MinMaxVector3);

  Vec3 min;
  Vec3 max;

  Vec3 Lerp(float t) const { return engine::Lerp(min, max, t); }
  Vec3 Random() const;
};

/// The blends of two colours.
struct MinMaxColor {
  DECLARE_TYPE(MinMaxColor);

  Color min;
  Color max;

  Color Lerp(float t) const { return engine::Lerp(min, max, t); }
  /// One draw serves all four channels.
  Color Random() const;
};

}  // namespace library
