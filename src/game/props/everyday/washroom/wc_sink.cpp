/*
 * Turns a tap's water and noise on or off together at a click.
 */
#include "game/props/everyday/washroom/wc_sink.h"

#include "game/props/everyday/washroom/flow.h"

namespace game {

DEFINE_TYPE(WC_Sink) {
  FIELD(m_Sound);
  FIELD(m_On);
  FIELD(m_Water);
}

void WC_Sink::ActionClick(Vec3) {
  if (m_On) {
    // Asked before ToggleFlow() changes the answer: running water is about to stop, so m_On is
    // shown, and the other way round.
    m_On->SetActive(m_Water->IsPlaying());
    PlaySound(CustomSoundType::SnapSound);
  }
  ToggleFlow(*m_Water, *GetComponent<AudioSource>());
}

}  // namespace game
