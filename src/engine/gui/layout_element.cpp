/*
 * Registers the authored wishes and the opt-out as fields.
 */
#include "engine/gui/layout_element.h"

namespace engine {

DEFINE_TYPE(LayoutElement) {
  FIELD(min);
  FIELD(preferred);
  FIELD(flexible);
  FIELD(ignore_layout);
}

}  // namespace engine
