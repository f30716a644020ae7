/*
 * Registers a component that only carries a colour.
 */
#include "game/props/clinic/handling/object_color.h"

namespace game {

DEFINE_TYPE(ObjectColor) {
  FIELD(m_Color);
}

}  // namespace game
