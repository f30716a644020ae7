/*
 * Registers the voice types' fields and cycles through clips: three of them play as 0, 1, 2, 0.
 */
#include "game/world/characters/voice.h"

#include "engine/audio/audio_clip.h"

namespace game {

DEFINE_TYPE(SoundList) {
  FIELD(m_Sounds);
}

AudioClipPtr SoundList::GetSound() {
  if (index >= m_Sounds.size()) index = 0;
  return m_Sounds.empty() ? nullptr : m_Sounds[index++];
}

DEFINE_TYPE(Voice) {
  FIELD(m_EmotionSound);
}

}  // namespace game
