#pragma once

#include "engine/gui/gui_tween.h"
#include "engine/scene/scene_object.h"
#include "library/library.h"

namespace library {

/// A value that stands for a scene object and offers only its pose, its parent and its activity.
class TransformWrapper {
 public:
  TransformWrapper(Handle<SceneObject> transform = {}) : transform_(transform) {}

  const Handle<SceneObject>& transform() const { return transform_; }

  Vec3 position() const { return transform_->Position(); }
  void SetPosition(Vec3 value) const { transform_->SetPosition(value); }
  Vec3 localPosition() const { return transform_->LocalPosition(); }
  void SetLocalPosition(Vec3 value) const { transform_->SetLocalPosition(value); }
  Vec3 localScale() const { return transform_->LocalScale(); }
  void SetLocalScale(Vec3 value) const { transform_->SetLocalScale(value); }
  Quat rotation() const { return transform_->Rotation(); }
  void SetRotation(Quat value) const { transform_->SetRotation(value); }
  Quat localRotation() const { return transform_->LocalRotation(); }
  void SetLocalRotation(Quat value) const { transform_->SetLocalRotation(value); }
  Vec3 eulerAngles() const { return transform_->Euler(); }
  void SetEulerAngles(Vec3 value) const { transform_->SetEuler(value); }
  Vec3 lossyScale() const { return transform_->WorldScale(); }

  const std::string& name() const { return transform_->Name(); }
  std::string debugPath() const { return transform_->Path(); }
  bool activeSelf() const { return transform_->IsActiveSelf(); }
  void SetActive(bool value) const { transform_->SetActive(value); }
  void SetParent(Handle<SceneObject> parent, bool world_position_stays) const {
    transform_->SetParent(parent, world_position_stays ? Keep::WorldPose : Keep::LocalPose);
  }

  GuiTween TweenMove(Vec3 end_value, float duration, bool snapping) const {
    return GuiTween::Move(*transform_, end_value, duration, snapping);
  }

  /// All wrappers of objects that are gone are equal.
  bool operator==(const TransformWrapper& other) const { return transform_.Get() == other.transform_.Get(); }
  size_t GetHashCode() const { return transform_ ? HashOf(transform_) : 0; }

 private:
  Handle<SceneObject> transform_;
};

}  // namespace library
