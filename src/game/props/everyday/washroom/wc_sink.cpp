#include "game/props/everyday/washroom/wc_sink.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"

namespace game {

DEFINE_TYPE(WC_Sink) {
  FIELD(m_Sound);
  FIELD(m_On);
  FIELD(m_Water);
}

void WC_Sink::ActionClick(Vec3) {
  const bool was_running = m_Water->IsPlaying();
  if (m_On) {
    m_On->SetActive(was_running);
    PlaySound(CustomSoundType::SnapSound);
  }
  AudioSource& rush = *GetComponent<AudioSource>();
  if (was_running) {
    m_Water->Stop();
    rush.Stop();
  } else {
    m_Water->Play();
    rush.Play();
  }
}

}  // namespace game
