#include "library/util/extensions/scene_exts.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/render/sprite_renderer.h"

namespace library {

void TransformExts::SetLayerRecursively(SceneObject& object, int layer) {
  object.SetLayer(layer);
  for (const Handle<SceneObject>& child : object.Children()) {
    if (child) SetLayerRecursively(*child, layer);
  }
}

void TransformExts::SetParentAdvanced(SceneObject& object, Handle<SceneObject> parent, bool keep_local_scale,
                                      bool keep_local_rotation, bool world_position_stays) {
  const Quat rotation = object.LocalRotation();
  const Vec3 scale = object.LocalScale();
  object.SetParent(parent, world_position_stays ? Keep::WorldPose : Keep::LocalPose);
  if (keep_local_rotation) object.SetLocalRotation(rotation);
  if (keep_local_scale) object.SetLocalScale(scale);
}

void SpriteRendererExts::ChangeAlpha(SpriteRenderer& renderer, float alpha) {
  renderer.color.a = alpha;
}

void AnimationExts::Play(ClipPlayer& player, const ClipPtr& clip) {
  if (!player.Find(clip->name)) player.AddClip(clip, clip->name);
  player.Play(clip->name);
}

void AnimatorExtensions::StopAnimator(Animator& animator, int layer) {
  animator.Rewind(layer);
  animator.Advance(0);
  animator.SetEnabled(false);
}

void AnimatorExtensions::StartAnimator(Animator& animator) {
  animator.SetEnabled(true);
}

}  // namespace library
