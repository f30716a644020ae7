#pragma once

// Additions to numbers, vectors, colours and boxes. What the engine has already is only named here.

#include <stdexcept>

#include "engine/base/traits.h"
#include "engine/math/color.h"
#include "engine/physics/bounds.h"
#include "library/library.h"

namespace library {

namespace FloatExts {

/// What a source range of no length maps to.
enum class RemapEmptyRangeBehaviour { TakeStart, TakeEnd, ThrowException };

/// Maps `value` from the range [from1, to1] to the range [from2, to2].
float Remap(float value, float from1, float to1, float from2, float to2, RemapEmptyRangeBehaviour if_empty,
            bool clamp = false);
float RemapClamped(float value, float from1, float to1, float from2, float to2,
                   RemapEmptyRangeBehaviour if_empty);

using engine::Clamp01;
constexpr int AtLeast(int number, int other) {
  return std::max(number, other);
}
/// 1 for zero too.
constexpr int Sign(float value) {
  return value < 0 ? -1 : 1;
}

}  // namespace FloatExts

namespace IntExts {

/// 1 for zero too.
constexpr int Sign(int value) {
  return value < 0 ? -1 : 1;
}

}  // namespace IntExts

namespace VectorExts {

using engine::WithX;
using engine::WithY;
using engine::WithZ;
inline Vec2 WithX(Vec2 v, float x) {
  return {x, v.y};
}
inline Vec2 WithY(Vec2 v, float y) {
  return {v.x, y};
}

/// How far along the way from `a` to `b` the point lies, within [0, 1]. It is 0 when there is no way.
float InverseLerp(Vec3 point, Vec3 a, Vec3 b);

}  // namespace VectorExts

namespace ColorExtention {

constexpr Color WithAlpha(Color color, float alpha) {
  return color.WithAlpha(alpha);
}
/// The colour's text, marked up to be shown in that colour.
std::string ToStringWithHtmlTagsColoring(Color color);

}  // namespace ColorExtention

namespace BoundsExts {

/// The smallest box around both.
Bounds Encapsulated(const Bounds& a, const Bounds& b);

}  // namespace BoundsExts

namespace Exceptions {

/// An error for the caller to throw.
std::out_of_range argumentOutOfRangeException(const auto& argument) {
  return std::out_of_range("Argument out of range: " + TextOf(argument));
}

}  // namespace Exceptions
}  // namespace library
