#pragma once

#include "engine/gui/widget.h"

namespace engine {

/// Outside its rectangle, its object's descendants neither show nor catch touches.
class RectMask : public Widget {
 public:
  DECLARE_TYPE(RectMask, Widget);
};

}  // namespace engine
