/*
 * Draws the running shadows first and the graphic over them, each under its own transform, and
 * nothing at all once the combined alpha is zero.
 */
#include "engine/gui/graphic.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"

namespace engine {

DEFINE_TYPE(Graphic) {
  FIELD(color);
  FIELD(raycast_target);
}

DEFINE_TYPE(DropShadow) {
  FIELD(color);
  FIELD(offset);
}

void Graphic::Draw(DrawList& list, float opacity) {
  const Color shade = color * tint * Color().WithAlpha(opacity);
  if (shade.a <= 0) return;
  ForEachRunning<DropShadow>(Owner(), [&](const DropShadow& shadow) {
    list.SetTransform(glm::translate(Owner().LocalToWorld(), Vec3(shadow.offset, 0)));
    // A shadow fades with its graphic: alpha 0.25 under a shade of 0.5 gives 0.125.
    PaintShadow(list, shadow.color.WithAlpha(shadow.color.a * shade.a));
  });
  list.SetTransform(Owner().LocalToWorld());
  Paint(list, shade);
}

}  // namespace engine
