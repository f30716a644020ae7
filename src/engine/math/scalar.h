#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kMaxFloat = std::numeric_limits<float>::max();

/// Unlike `std::clamp`, this is defined for `min` above `max`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
  return Clamp(value, 0, 1);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
  return from + (to - from) * t;
}
/// For numbers, vectors and colours; `t` is clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
  static_assert(!std::is_integral_v<T>);
  return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// 1 for zero too.
constexpr float Sign(float value) {
  return value < 0 ? -1 : 1;
}

inline float MoveTowards(float from, float to, float max_step) {
  return std::abs(to - from) <= max_step ? to : from + Sign(to - from) * max_step;
}

/// `value` wrapped into [0, length].
inline float Repeat(float value, float length) {
  return Clamp(value - std::floor(value / length) * length, 0, length);
}
inline float PingPong(float value, float length) {
  return length - std::abs(Repeat(value, length * 2) - length);
}

/// The shortest turn from one angle to another, in degrees within (-180, 180].
inline float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

/// Cuts off the fraction. NaN gives 0, and values out of range give the nearest `int`.
constexpr int ToInt(float value) {
  using Limits = std::numeric_limits<int>;
  if (value != value) return 0;
  return static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}
inline int FloorToInt(float value) {
  return ToInt(std::floor(value));
}
inline int CeilToInt(float value) {
  return ToInt(std::ceil(value));
}
/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
  return ToInt(std::nearbyint(value));
}

}  // namespace engine
