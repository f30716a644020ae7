#include "library/util/geometry/vectors.h"

#include "engine/scene/component.h"
#include "library/util/general/misc.h"

namespace library {
namespace Vectors {

void SetLocalPositionX(SceneObject& object, float x) {
  object.SetLocalPosition(WithX(object.LocalPosition(), x));
}

void SetLocalPositionZet(SceneObject& object, float z) {
  object.SetLocalPosition(WithZ(object.LocalPosition(), z));
}

float ValidateAngle(float angle) {
  if (angle < 0) return std::fmod(angle, 360.f) + 360;
  return angle > 360 ? std::fmod(angle, 360.f) : angle;
}

float ValidateAngle180(float angle) {
  const float valid = ValidateAngle(angle);
  return valid > 180 ? valid - 360 : valid;
}

float GetAngleDifference(float current, float target) {
  const float turn = ValidateAngle(target) - ValidateAngle(current);
  return std::abs(turn) > 180 ? turn - 360 * Sign(turn) : turn;
}

float Angle(Vec2 v) {
  return std::atan2(v.x, v.y) * kRadToDeg;
}

Vec2 Rotate(Vec2 v, float angle) {
  const float sin = std::sin(angle * kDegToRad), cos = std::cos(angle * kDegToRad);
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

Vec3 RandomNormal(bool inside_point) {
  return Misc::RandomNormal3(inside_point);
}

}  // namespace Vectors

DEFINE_TYPE(float3) {
  FIELD(x);
  FIELD(y);
  FIELD(z);
}

double float3::Truncate(double value, int digits) {
  const double scale = std::pow(10, digits);
  return std::nearbyint(value * scale) / scale;
}

std::string float3::ToString() const {
  return fmt::format("float3({}, {}, {})", x, y, z);
}

}  // namespace library
