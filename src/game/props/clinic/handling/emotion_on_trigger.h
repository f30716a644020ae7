#pragma once

#include "engine/scene/component.h"
#include "game/game.h"
#include "game/world/characters/expression_type.h"

namespace game {

/// Makes whoever's head it is held against pull a face.
class EmotionOnTrigger : public Component {
 public:
  DECLARE_TYPE(EmotionOnTrigger, Component);

  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;

  ExpressionType m_Emotion = ExpressionType::Neutral;
  bool m_CloseEyes = false;  ///< For as long as it touches.
};

}  // namespace game
