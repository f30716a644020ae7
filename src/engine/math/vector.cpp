/*
 * Converts between rotations and Euler angles, and blends rotations.
 */
#include "engine/math/vector.h"

namespace engine {
namespace {

float ToDegreesInTurn(double radians) {
  const auto degrees = static_cast<float>(glm::degrees(radians));
  // Rounding noise just below zero must not read as a nearly full turn.
  if (std::abs(degrees) < 1e-4f) return 0;
  // For example, -30 becomes 330.
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  const Quat roll = glm::angleAxis(radians.z, Vec3(0, 0, 1));
  if (degrees.x == 0 && degrees.y == 0) return roll;
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * roll;
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // Rounding can push the sine just past 1, where `asin` would give NaN.
  const double sin_x = Clamp(-m[2][1], -1, 1);
  // With x at 90 or -90, y and z turn about the same axis and cannot be told apart. So z is set to
  // 0 and y takes the whole turn: (90, 30, 10) comes back as (90, 20, 0), the same rotation.
  const bool gimbal_locked = std::abs(sin_x) > 0.9999999;
  const double y = gimbal_locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
  const double z = gimbal_locked ? 0 : std::atan2(m[0][1], m[1][1]);
  return {ToDegreesInTurn(std::asin(sin_x)), ToDegreesInTurn(y), ToDegreesInTurn(z)};
}

Quat Slerp(Quat from, Quat to, float t) {
  return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

}  // namespace engine
