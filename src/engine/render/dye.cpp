/*
 * On loading, overwrites the colour of the plain and skinned sprite renderers found on each listed
 * object.
 */
#include "engine/render/dye.h"

#include "engine/render/skinned_sprite_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

DEFINE_TYPE(Dye) {
  FIELD(color);
  FIELD(parts);
}

void Dye::OnLoaded() {
  for (const Handle<SceneObject>& part : parts) {
    // An object may have either renderer, both or neither; one that is not found is skipped.
    if (const auto stiff = part->GetComponent<SpriteRenderer>()) stiff->color = color;
    if (const auto skinned = part->GetComponent<SkinnedSpriteRenderer>()) skinned->color = color;
  }
}

}  // namespace engine
