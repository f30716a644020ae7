/*
 * Finds a character's hair or beard and reads or changes the colour of a style's sprite.
 */
#include "game/props/everyday/salon/hair.h"

#include "engine/render/sprite_renderer.h"
#include "game/world/characters/character.h"
#include "game/world/characters/rig.h"

namespace game {

SceneObject& HairOf(const Character& character) {
  return *character.Owner().Find(rig::kHead)->Find("Hair");
}

// A hair trigger is a sibling of "Hair", hence the step up to the parent. Any other object gives
// null.
Handle<SceneObject> StylesAt(SceneObject& hit) {
  if (hit.Name() == "BeardParent") return hit;
  return hit.Name() == "HairTrigger" ? hit.Parent()->Find("Hair") : nullptr;
}

Color ColorOfStyle(const SceneObject& style) {
  return style.GetComponent<SpriteRenderer>()->color;
}

void DyeStyle(SceneObject& style, Color color, bool with_children) {
  style.GetComponent<SpriteRenderer>()->color = color;
  if (!with_children) return;
  for (const Handle<SceneObject>& part : style.Children()) {
    // Parts without a sprite are passed over.
    if (const auto picture = part->GetComponent<SpriteRenderer>()) picture->color = color;
  }
}

}  // namespace game
