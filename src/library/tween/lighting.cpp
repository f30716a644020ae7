/*
 * Lists the fields of `Light` that its type description exposes.
 */
#include "library/tween/lighting.h"

namespace library {

DEFINE_TYPE(Light) {
  FIELD(color);
  FIELD(intensity);
}

}  // namespace library
