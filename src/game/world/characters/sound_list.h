#pragma once

#include "engine/data/describe.h"
#include "game/game.h"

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

}  // namespace game
