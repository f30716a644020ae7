#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Pictures that bend with bones: a body with its clothes, or a skirt. Over `sprite` go the material's lower
/// and main textures, all lined up by their pivots. The pose in which it is loaded is the rest pose, and each
/// point follows the bones whose origins are nearest to it then.
class SkinnedSpriteRenderer : public Renderer {
 public:
  DECLARE_TYPE(SkinnedSpriteRenderer, Renderer);

  SpritePtr sprite;
  Color color;  ///< Tints `sprite` only.
  std::vector<Handle<SceneObject>> bones;

  /// How a bone stood to the pictures at rest.
  struct Binding {
    Mat4 picture_to_bone;
    Vec2 origin;  ///< In the pictures' space.
  };

  std::optional<Rect> LocalBounds() const override;
  std::optional<Rect> WorldBounds() const override;
  void Draw(DrawList& list) override;
  void AppendSprites(std::vector<const Sprite*>& sprites) const override;
  void OnLoaded() override;

 private:
  /// Back to front; any of them may be null.
  std::array<const Sprite*, 3> Layers() const;
  Mat4 PictureToWorld(size_t bone) const;
  float Reach() const;
  /// Weighs each bone's hold on each crossing of the net over `area`, unless that net is weighed already.
  void Hold(Rect area);
  /// Where the crossings of the net over `area` lie in the world, row by row. Unless a bone has moved, they
  /// are where they were.
  std::span<const Vec3> Bend(Rect area);

  std::vector<Binding> rest_pose_;  ///< A field, so that a clone of a posed figure keeps the true one.
  std::vector<Mat4> pose_;          ///< Each bone's `PictureToWorld` when the net was last bent.
  Rect held_area_;
  std::vector<float> holds_;  ///< By crossing, then by bone. Only the rest pose and the area decide them.
  std::vector<Vec3> bent_;    ///< By crossing.
};

}  // namespace engine
