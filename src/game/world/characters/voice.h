#pragma once

#include <map>

#include "engine/scene/component.h"
#include "game/game.h"
#include "game/world/characters/expression_type.h"

namespace engine {
class AudioClip;
}

namespace game {

/// Clips that are played in turn.
class SoundList {
 public:
  DECLARE_TYPE(SoundList);

  /// Null if there are none.
  std::shared_ptr<AudioClip> GetSound();

  std::vector<std::shared_ptr<AudioClip>> m_Sounds;

 private:
  size_t index = 0;
};

/// What a character sounds like. It sits on the character's child "Voice", so that several can share a
/// template.
class Voice : public Component {
 public:
  DECLARE_TYPE(Voice, Component);

  std::map<ExpressionType, SoundList> m_EmotionSound;
};

}  // namespace game
