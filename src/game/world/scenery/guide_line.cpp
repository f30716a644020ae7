/*
 * Builds each guide as a child object with its own line renderer, queued 1000 past the default so
 * that it draws late.
 */
#include "game/world/scenery/guide_line.h"

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"

namespace game {

void AddGuideLine(SceneObject& parent, std::vector<Vec3> points, Color color, float width) {
  const auto line = SceneObject::Create("Guide", parent)->AddComponent<LineRenderer>();
  line->points = std::move(points);
  line->color = color;
  line->width = width;
  line->queue = Material::kDefaultQueue + 1000;
}

}  // namespace game
