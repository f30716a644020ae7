#pragma once

// Lighting values that tweens can drive. Sprites are drawn unlit, so they show only where a component reads
// them.

#include "engine/scene/component.h"
#include "library/library.h"

namespace library {

/// The colour and strength of a source of light.
class Light : public Component {
 public:
  DECLARE_TYPE(Light, Component);

  Color color;
  float intensity = 1;
};

/// The app-wide haze: `AppWide<Fog>()`.
struct Fog {
  Color color;
  float density = 0;
};

}  // namespace library
