#pragma once

// Additions to scene objects and to the engine's components.

#include "engine/scene/component.h"
#include "library/functional/option.h"

namespace engine {
class Animator;
class ClipPlayer;
class SpriteRenderer;
struct AnimationClip;
}  // namespace engine

namespace library {

namespace TransformExts {

inline std::string DebugPath(const SceneObject& object) {
  return object.Path();
}
/// True for the child itself too.
inline bool IsParentOf(const SceneObject& parent, const SceneObject& child) {
  return child.IsWithin(parent);
}
inline void SetLocalPosition(SceneObject& object, Vec3 position) {
  object.SetLocalPosition(position);
}
inline void SetWorldPosition(SceneObject& object, Vec3 position) {
  object.SetPosition(position);
}
void SetLayerRecursively(SceneObject& object, int layer);
void SetParentAdvanced(SceneObject& object, Handle<SceneObject> parent, bool keep_local_scale,
                       bool keep_local_rotation, bool world_position_stays);

}  // namespace TransformExts

namespace ComponentExts {

template <class Result>
Option<Handle<Result>> TryGetComponentOpt(const Component& component) {
  return OptionFn::A(component.GetComponent<Result>());
}

}  // namespace ComponentExts

namespace SpriteRendererExts {
void ChangeAlpha(SpriteRenderer& renderer, float alpha);
}

namespace AnimationExts {
/// Adds the clip first, unless the player has one of that name.
void Play(ClipPlayer& player, const std::shared_ptr<const AnimationClip>& clip);
}  // namespace AnimationExts

namespace AnimatorExtensions {

/// Freezes the object in the first pose of the layer's first state.
void StopAnimator(Animator& animator, int layer);
void StartAnimator(Animator& animator);

}  // namespace AnimatorExtensions
}  // namespace library
