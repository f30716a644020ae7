#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"
#include "game/game.h"

namespace game {

/// How wide a guide is drawn unless it says otherwise, in world units.
inline constexpr float kGuideWidth = 0.02f;

/// A thin line through points of the world, drawn over everything, as a new child of `parent`. Props draw
/// these in `preview --gizmos` for whoever builds them.
void AddGuideLine(SceneObject& parent, std::vector<Vec3> points, Color color, float width = kGuideWidth);

}  // namespace game
