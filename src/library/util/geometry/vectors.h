#pragma once

#include "engine/data/describe.h"
#include "library/util/geometry/segments.h"

namespace engine {
class SceneObject;
}

namespace library {
namespace Vectors {

void SetLocalPositionX(SceneObject& object, float x);
void SetLocalPositionZet(SceneObject& object, float z);

inline Vec3 SetX(Vec3 point, float x) {
  return WithX(point, x);
}
inline Vec3 SetY(Vec3 point, float y) {
  return WithY(point, y);
}
inline Vec3 SetZ(Vec3 point, float z) {
  return WithZ(point, z);
}
inline Vec3 AbsVector(Vec3 v) {
  return glm::abs(v);
}
template <class Vector>
Vector DivVector(Vector a, Vector b) {
  return a / b;
}
template <class Vector>
Vector MulVector(Vector a, Vector b) {
  return a * b;
}
/// Shortened to `limit` if it is longer.
template <class Vector>
Vector LimitVector(Vector v, float limit) {
  return MoveTowards(Vector(), v, limit);
}

// Angles are degrees.

/// Into [0, 360].
float ValidateAngle(float angle);
/// Into (-180, 180].
float ValidateAngle180(float angle);
/// The shorter turn from one angle to the other.
float GetAngleDifference(float current, float target);
/// Clockwise from straight up.
float Angle(Vec2 v);
/// Anticlockwise.
Vec2 Rotate(Vec2 v, float angle);

/// Whether the corners of an outline run clockwise.
bool IsCW(const auto& shape) {
  float area = 0;
  for (size_t i = 0, count = std::size(shape); i < count; ++i) {
    area += Segments::Cross(shape[(i + count - 1) % count], shape[i]);
  }
  return area < 0;
}

Vec3 RandomNormal(bool inside_point);

}  // namespace Vectors

/// A point that is short to write down: one made from a vector keeps three decimals.
struct float3 {
  DECLARE_TYPE(float3);

  float3() = default;
  float3(float x, float y, float z) : x(x), y(y), z(z) {}
  float3(Vec3 v) : x(Truncate(v.x, 3)), y(Truncate(v.y, 3)), z(Truncate(v.z, 3)) {}
  operator Vec3() const { return {x, y, z}; }

  static bool IsZero(const float3& value) { return value.x == 0 && value.y == 0 && value.z == 0; }
  /// Rounds; halves go to the even neighbour.
  static double Truncate(double value, int digits);
  std::string ToString() const;

  double x = 0, y = 0, z = 0;
};

}  // namespace library
