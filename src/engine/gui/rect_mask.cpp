#include "engine/gui/rect_mask.h"

namespace engine {

DEFINE_TYPE(RectMask) {}

}  // namespace engine
