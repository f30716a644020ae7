#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/scalar.h"

namespace engine {

// x runs right, y up and z away from the viewer. Vectors start as zero, rotations and matrices as the
// identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline Vec3 WithX(Vec3 v, float x) {
  return {x, v.y, v.z};
}
inline Vec3 WithY(Vec3 v, float y) {
  return {v.x, y, v.z};
}
inline Vec3 WithZ(Vec2 v, float z) {
  return {v.x, v.y, z};
}

/// The distance on screen, whatever the depths.
inline float Distance2D(Vec2 a, Vec2 b) {
  return glm::distance(a, b);
}

/// The direction of `v`, or zero when it is too short to have one.
template <class Vector>
Vector Normalized(Vector v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vector();
}

template <glm::length_t N>
glm::vec<N, float> MoveTowards(glm::vec<N, float> from, glm::vec<N, float> to, float max_step) {
  const float distance = glm::distance(from, to);
  return distance <= max_step || distance == 0 ? to : from + (to - from) / distance * max_step;
}

/// The rotation about z, then x, then y, by these degrees. A positive z turns anticlockwise on screen.
Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`, each angle within [0, 360).
Vec3 ToEuler(Quat rotation);
/// Along the shorter arc; `t` is clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float t);

}  // namespace engine
