#pragma once

#include "game/game.h"
#include "services/sound/service_custom_sound.h"

namespace game {

using CustomSound = services::ServiceCustomSound;

/// The table from keys to clips of `SoundManager2`.
struct DataSoundManager {
  DECLARE_TYPE(DataSoundManager);

  /// The first entry with that key decides, even if it leads to no clip.
  AudioClipPtr GetCustomSound(const std::string& type) const;

  std::vector<CustomSound> m_Music, m_CharacterGarage, m_CharacterLevel, m_CarSounds, m_ToolbarSounds;
};

}  // namespace game
