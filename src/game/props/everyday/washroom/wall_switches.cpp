/*
 * Flips the light or the hand dryer at a tap. The light keeps its own state in m_On, while the
 * dryer keeps none and lets ToggleFlow() go by whether the particles are playing.
 */
#include "game/props/everyday/washroom/wall_switches.h"

#include "game/props/everyday/washroom/flow.h"

namespace game {

DEFINE_TYPE(WCLight) {
  FIELD(m_On);
  FIELD(m_spriteOn);
  FIELD(m_spriteOff);
  FIELD(m_Darkness);
  FIELD(m_SoundOn);
  FIELD(m_SoundOff);
}

void WCLight::ActionClick(Vec3 pointer) {
  Base::ActionClick(pointer);
  m_On = !m_On;
  m_spriteOn->SetActive(m_On);
  m_spriteOff->SetActive(!m_On);
  // The darkness shows exactly when the light is off.
  m_Darkness->SetActive(!m_On);
  GetComponent<AudioSource>()->PlayOneShot(m_On ? m_SoundOn : m_SoundOff);
}

DEFINE_TYPE(HandDryer) {
  FIELD(m_Wind);
}

void HandDryer::ActionClick(Vec3) {
  ToggleFlow(*m_Wind, *GetComponent<AudioSource>());
}

}  // namespace game
