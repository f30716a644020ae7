/*
 * Switches the chart's light: a release flips the plug's `m_On` and plays the matching clip, and
 * 0.1 seconds later the light takes over that state.
 */
#include "game/props/clinic/check_up/eye_board.h"

#include "game/world/audio/play_on.h"

namespace game {

DEFINE_TYPE(EyeBoardPowerPlug) {
  FIELD(m_SoundOn);
  FIELD(m_SoundOff);
  FIELD(m_On);
}

void EyeBoardPowerPlug::OnStart() {
  Base::OnStart();
  m_Audio = GetComponent<AudioSource>();
}

void EyeBoardPowerPlug::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  m_On = !m_On;
  PlayOn(m_Audio, m_On ? m_SoundOn : m_SoundOff);
  GetComponent<EyeBoardToggle>()->DelayedToggle(m_On, 0.1f);
}

DEFINE_TYPE(EyeBoardToggle) {
  FIELD(m_On);
}

void EyeBoardToggle::OnActivated() {
  if (m_On) return;
  m_State = false;
  Toggle();
}

void EyeBoardToggle::DelayedToggle(bool state, float delay) {
  m_State = state;
  // `Toggle` reads `m_State` when it runs and copies it instead of flipping, so of two requests
  // within the delay the later one wins.
  Invoke([this] { Toggle(); }, delay);
}

void EyeBoardToggle::Toggle() {
  m_On = m_State;
  Owner().Find("ON")->SetActive(m_On);
}

}  // namespace game
