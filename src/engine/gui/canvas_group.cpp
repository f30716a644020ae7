/*
 * Lists the fields that data may set; `Canvas` applies them.
 */
#include "engine/gui/canvas_group.h"

namespace engine {

DEFINE_TYPE(CanvasGroup) {
  FIELD(alpha);
  FIELD(blocks_raycasts);
}

}  // namespace engine
