#pragma once

// A character's hair, as the salon's tools see it. A style is a child of "Hair" or of "BeardParent".

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"
#include "game/game.h"

namespace game {

class Character;

SceneObject& HairOf(const Character& character);
/// The object whose children are the styles that a ray has met in `hit`, if that is hair or a beard.
Handle<SceneObject> StylesAt(SceneObject& hit);

Color ColorOfStyle(const SceneObject& style);
void DyeStyle(SceneObject& style, Color color, bool with_children);

}  // namespace game
