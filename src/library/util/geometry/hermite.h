#pragma once

#include <span>

#include "engine/math/vector.h"
#include "library/library.h"

/// A smooth curve from the second of four points to the third, as `mu` goes from 0 to 1. With no tension and
/// no bias it is a Catmull-Rom spline.
namespace library::Hermite {

/// For numbers and vectors.
template <class T>
T Hermite0123(T y0, T y1, T y2, T y3, float mu, float tension, float bias) {
  const float mu2 = mu * mu, mu3 = mu2 * mu;
  const float t = (1 - tension) * 0.5f, tb = t * bias;
  const T m0 = (y1 - y0) * (t + tb) + (y2 - y1) * (t - tb);
  const T m1 = (y2 - y1) * (t + tb) + (y3 - y2) * (t - tb);
  return (2 * mu3 - 3 * mu2 + 1) * y1 + (mu3 - 2 * mu2 + mu) * m0 + (mu3 - mu2) * m1 +
         (3 * mu2 - 2 * mu3) * y2;
}

/// These take the four points from `offset` on, and throw `std::out_of_range` if there are fewer.
Vec3 Hermite2D(std::span<const Vec2> points, int offset, float mu, float tension, float bias);
Vec3 Hermite3D(std::span<const Vec3> points, int offset, float mu, float tension, float bias);
/// The first point follows the last.
Vec3 Hermite3DLoop(std::span<const Vec3> points, int offset, float mu, float tension, float bias);

}  // namespace library::Hermite
