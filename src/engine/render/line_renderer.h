#pragma once

#include "engine/render/renderer.h"
#include "engine/render/stroke.h"

namespace engine {

/// A smooth line with round ends through a list of points: a cable, a cord, an outline. It is sorted by the
/// mean depth of its points, and the material's texture is stretched along it.
class LineRenderer : public Renderer {
 public:
  DECLARE_TYPE(LineRenderer, Renderer);

  std::vector<Vec3> points;
  bool world_space = true;
  float width = 0.1f;              ///< At the first point, in world units.
  std::optional<float> end_width;  ///< Without one the line is even.
  Color color;
  std::optional<Color> end_color;

  /// Lengthens the list if it has no such point yet.
  void SetPoint(size_t index, Vec3 point);

  float Depth() const override;
  std::optional<Rect> WorldBounds() const override;
  void Draw(DrawList& list) override;

 private:
  /// What the line was last drawn from, and the quads that drew it, in the world.
  struct Outline {
    std::vector<Vec3> points;
    Stroke stroke;
    float pixels_per_unit = 0;
    std::vector<Corner> quads;
  };

  Vec3 ToWorld(Vec3 point) const { return world_space ? point : Owner().TransformPoint(point); }
  /// The outline as it is now: most lines stay as they are for many frames, while the camera pans.
  const Outline& Outlined(float pixels_per_unit);

  std::vector<Vec3> world_points_;  ///< Kept between frames for its memory.
  Outline outline_;
};

}  // namespace engine
