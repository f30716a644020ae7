#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/curve.h"

namespace engine {

/// One thing that a clip changes: a number along a curve, or any other value in steps.
struct Track {
  std::string path;      ///< The object, from the one that plays the clip.
  std::string property;  ///< "move", "turn", "scale", "active" or "Component.field".
  int axis = 0;          ///< Which number of a vector or colour.
  Curve curve;
  std::vector<std::pair<float, Node>> steps;
  bool linear = false;  ///< Straight from key to key, rather than smooth.
  Node source;          ///< Where it was written, for errors to point at, without the keys.

  bool IsStepped() const { return !steps.empty(); }
  const Node& StepAt(float time) const;
};

/// A call that a clip makes as it passes a moment.
struct ClipEvent {
  float time = 0;
  std::string path;
  std::string operation;
  Node argument;
  Node source;  ///< Where it was written, without what was written.
};

/// A short movement: tracks and events over time. docs/animation.md gives the format.
struct AnimationClip {
  /// The progress that counts as the end, since a sum of steps can fall just short of 1.
  static constexpr float kEnd = 0.9999f;

  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;

  /// From content/animation/<name>.
  static std::shared_ptr<const AnimationClip> Load(std::string_view name);
  /// From the keys `clip`, or `length`, `loop`, `tracks` and `events`, of a map that may have others.
  static std::shared_ptr<const AnimationClip> Read(const Node& node, std::string name);

  const std::string& Name() const { return name; }
  /// The moment shown after `progress` times the length: it wraps in a loop and otherwise stops at the ends.
  float TimeAt(float progress) const { return length * (loop ? Repeat(progress, 1) : Clamp01(progress)); }
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
