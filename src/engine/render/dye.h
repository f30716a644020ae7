#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Gives the sprites of several objects one colour when they are loaded, so that a variant states it once.
class Dye : public Component {
 public:
  DECLARE_TYPE(Dye, Component);

  Color color;
  std::vector<Handle<SceneObject>> parts;

  void OnLoaded() override;
};

}  // namespace engine
