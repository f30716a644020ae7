#pragma once

#include "engine/base/log.h"
#include "engine/base/traits.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "library/tween/eases.h"

namespace library {

/// How a value runs from `start` to `end`. It keeps no time of its own.
template <class A>
class Tween {
 public:
  using Lerp = A (*)(A start, A end, float y);
  using Diff = A (*)(A a1, A a2);

  /// The arithmetic of one type of value.
  struct Ops {
    Lerp lerp;
    Diff diff;

    bool operator==(const Ops&) const = default;
    size_t GetHashCode() const { return CombineHashes(HashOf(lerp), HashOf(diff)); }
  };

  Tween(A start, A end, bool is_relative, Ease ease, Ops ops, float duration)
      : start(start),
        end(end),
        isRelative(is_relative),
        duration(std::max(duration, 0.f)),
        ease(std::move(ease)),
        ops(ops) {
    if (duration < 0) LogWarning("Got tween duration < 0, forcing to 0!");
  }

  /// A tween of no length is always at its end.
  A evalAt(float time) const { return duration == 0 ? end : ops.lerp(start, end, ease(time / duration)); }

  /// The value after a move or, for a relative tween, the change that the move makes.
  A eval(float previous_time, float time, bool forwards) const {
    if (duration == 0) return forwards ? end : isRelative ? ops.diff(start, end) : start;
    return isRelative ? ops.diff(evalAt(time), evalAt(previous_time)) : evalAt(time);
  }

  std::string ToString() const {
    return fmt::format("Tween[from {} to {} over {}s]", TextOf(start), TextOf(end), duration);
  }

  const A start, end;
  const bool isRelative;  ///< It adds to its target instead of setting it.
  const float duration;
  const Ease ease;
  const Ops ops;
};

namespace TweenFn {

template <class A>
constexpr typename Tween<A>::Ops ops(A (*lerp)(A, A, float), A (*diff)(A, A)) {
  return {lerp, diff};
}

}  // namespace TweenFn

/// The arithmetic of the usual types. No blend is clamped, so an ease may overshoot.
namespace TweenOps {

/// The arithmetic of a type that has the operators. A class with the same three functions serves for others.
template <class A>
struct Numeric {
  static A add(A a1, A a2) { return a1 + a2; }
  static A subtract(A a1, A a2) { return a1 - a2; }
  static A multiply(A a1, float y) { return a1 * y; }
};

template <class A, class N = Numeric<A>>
constexpr typename Tween<A>::Ops fromNumeric() {
  return {[](A start, A end, float y) { return N::add(start, N::multiply(N::subtract(end, start), y)); },
          N::subtract};
}

/// Whole numbers, blended as floats and then converted.
template <int (*Convert)(float)>
constexpr Tween<int>::Ops opsFor() {
  return {[](int start, int end, float y) { return Convert(LerpUnclamped<float>(start, end, y)); },
          Numeric<int>::subtract};
}

inline constexpr auto float_ = fromNumeric<float>();
inline constexpr auto vector2 = fromNumeric<Vec2>();
inline constexpr auto vector3 = fromNumeric<Vec3>();
inline constexpr auto color = fromNumeric<Color>();
inline constexpr auto intRounded = opsFor<RoundToInt>();
inline constexpr auto intFloored = opsFor<FloorToInt>();
inline constexpr auto intCeiled = opsFor<CeilToInt>();
inline constexpr Tween<Quat>::Ops quaternion{
    [](Quat start, Quat end, float y) { return glm::slerp(start, end, y); },
    [](Quat a1, Quat a2) { return a1 * glm::inverse(a2); }};

template <class A>
Tween<A> tween(typename Tween<A>::Ops ops, A start, A end, bool is_relative, Ease ease, float duration) {
  return {start, end, is_relative, std::move(ease), ops, duration};
}

/// A value with a change added to it; for rotations, one after the other.
template <class A>
A Sum(A value, A change) {
  if constexpr (std::same_as<A, Quat>) {
    return value * change;
  } else {
    return value + change;
  }
}

}  // namespace TweenOps
}  // namespace library
