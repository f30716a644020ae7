#pragma once

#include "engine/render/line_renderer.h"

namespace engine {

/// A line along the way that its object has lately taken through the world. It starts at the object.
class TrailRenderer : public LineRenderer {
 public:
  DECLARE_TYPE(TrailRenderer, LineRenderer);

  float time = 1;              ///< How many seconds of the way it shows.
  float min_distance = 0.03f;  ///< How far the object moves between two points.

  /// Forgets the way so far, as after a jump.
  void Clear();

  void OnActivated() override;
  void OnLateFrame() override;

 private:
  void DropExpired();

  std::vector<float> ages_;  ///< Of each point, in seconds.
};

}  // namespace engine
