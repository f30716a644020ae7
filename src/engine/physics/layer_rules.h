#pragma once

#include <array>

#include "engine/math/layer_mask.h"

namespace engine {

/// Which layers touch each other and which can be picked, from content/config/physics.yaml.
class LayerRules {
 public:
  LayerRules();

  bool CanTouch(int layer, int other) const {
    return !apart_[layer].Contains(other) && !apart_[other].Contains(layer);
  }
  LayerMask Pickable() const { return {~unpickable_.bits}; }

 private:
  std::array<LayerMask, kLayerCount> apart_;
  LayerMask unpickable_;
};

}  // namespace engine
