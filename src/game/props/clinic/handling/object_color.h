#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// What colour a thing is, such as a food's crumbs.
class ObjectColor : public Component {
 public:
  DECLARE_TYPE(ObjectColor, Component);

  Color m_Color;
};

}  // namespace game
