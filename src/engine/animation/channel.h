#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// The one number or value in the scene that a track stands for. Poses count from the rest pose, so one clip
/// fits bodies of any build; fields are set outright.
class Channel {
 public:
  /// Tracks with the same answer drive the same thing, and blend.
  static std::string DrivenBy(const Track& track);

  /// Throws a `ContentError` if `object` has no such thing.
  Channel(SceneObject& object, const Track& track);

  /// The track value that leaves things as they were authored.
  float Neutral() const { return kind_ == Kind::Number ? rest_ : kind_ == Kind::Scale ? 1 : 0; }
  /// What a sample of `track` is short of its curve: a `position` is given as the move that leads there.
  float SampleShift(const Track& track) const { return track.property == "position" ? rest_ : 0; }
  const Node& NeutralStep() const { return rest_step_; }
  const Handle<SceneObject>& Target() const { return object_; }

  /// Throws a `ContentError` if a value of `track` does not fit this channel.
  void Check(const Track& track);
  /// For a clone, which may have been made in mid-movement.
  void TakeRestFrom(const Channel& original);

  void Write(float value);
  void Write(const Node& step);

 private:
  enum class Kind { Move, Turn, Scale, Active, Enabled, Number, Value };

  void BindField(const Track& track);
  Vec3 PoseVector(const SceneObject& object) const;

  // What `Write` reads comes first.
  Kind kind_;
  int axis_;
  float rest_ = 0;
  float* number_ = nullptr;
  Handle<SceneObject> object_;
  Handle<Component> component_;
  BoundField field_;
  Node rest_step_;
};

}  // namespace engine
