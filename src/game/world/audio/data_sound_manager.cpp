/*
 * Looks a key up in five lists in a fixed order, preferring an entry's own clip to loading its
 * file by name.
 */
#include "game/world/audio/data_sound_manager.h"

namespace game {

DEFINE_TYPE(DataSoundManager) {
  FIELD(m_Music);
  FIELD(m_CharacterGarage);
  FIELD(m_CharacterLevel);
  FIELD(m_CarSounds);
  FIELD(m_ToolbarSounds);
}

AudioClipPtr DataSoundManager::GetCustomSound(const std::string& type) const {
  for (const auto* list : {&m_Music, &m_CharacterGarage, &m_CharacterLevel, &m_CarSounds, &m_ToolbarSounds}) {
    const auto sound = std::ranges::find(*list, type, &CustomSound::m_SoundEnum);
    if (sound == list->end()) continue;
    // A load that throws is logged and the search moves on to the next list, while a null result
    // is returned as it is.
    try {
      return sound->m_AudioClip ? sound->m_AudioClip : services::LoadAudioResource(sound->m_FileName);
    } catch (...) {
      LogException(std::current_exception());
    }
  }
  return nullptr;
}

}  // namespace game
