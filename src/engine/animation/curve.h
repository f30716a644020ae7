#pragma once

#include <vector>

#include "engine/data/codec.h"

namespace engine {

struct Keyframe {
  float time = 0, value = 0;
  float in_slope = 0, out_slope = 0;

  bool operator==(const Keyframe&) const = default;
};

/// A value over time, through keys in rising order of time. Outside them it keeps the nearest key's value.
struct Curve {
  std::vector<Keyframe> keys;

  static Curve Constant(float value) { return {{{0, value}}}; }
  /// The straight line from (0, 0) to (1, 1).
  static Curve Identity() { return {{{0, 0, 1, 1}, {1, 1, 1, 1}}}; }

  /// Sets the slopes so that the curve flows through its keys, rests at its ends and peaks, and never
  /// overshoots.
  void Smooth();
  /// Sets the slopes so that straight lines join the keys.
  void Straighten();

  /// 0 for a curve without keys.
  float Evaluate(float time) const;

  bool operator==(const Curve&) const = default;
};

/// Written as one number, or as `{0: 0, 0.6: 1.2, 1: 1}` from time to value; `linear: true` in there
/// straightens it.
template <>
struct Codec<Curve> {
  static void Read(Curve& curve, const Node& node, const ReadContext& context);
};

/// The entries of a map from time to value, less its `linear` flag; anything else is a single value at time
/// 0.
std::vector<std::pair<float, Node>> ReadTimedValues(const Node& node);

}  // namespace engine
