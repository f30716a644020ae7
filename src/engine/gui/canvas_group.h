#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades its object and everything within it, or lets touches pass through them.
class CanvasGroup : public Component {
 public:
  DECLARE_TYPE(CanvasGroup, Component);

  float alpha = 1;  ///< Counts as clamped to [0, 1]. An invisible group still catches touches.
  bool blocks_raycasts = true;
};

}  // namespace engine
