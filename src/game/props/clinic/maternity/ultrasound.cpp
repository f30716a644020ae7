/*
 * Plays the lights and sounds of an echoscope, and runs a baby scan for as long as the scanner is
 * held. A press on the echoscope picks one light and its sound at random. Pressing the scanner
 * shows the scan and starts a beep routine, which ends only when `ActionUp` or a new press stops
 * it.
 */
#include "game/props/clinic/maternity/ultrasound.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "game/world/tweens/color_tweens.h"

namespace game {

DEFINE_TYPE(EchoscopeClicks) {
  FIELD(m_Lights);
  FIELD(m_Sounds);
}

void EchoscopeClicks::OnStart() {
  Base::OnStart();
  m_Audio = GetComponent<AudioSource>();
}

void EchoscopeClicks::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  // One index serves both lists, so `m_Sounds` needs an entry for each light.
  const int key = Random::Range(0, static_cast<int>(m_Lights.size()));
  m_Lights.at(key)->Reset();
  m_Lights.at(key)->Play(true);
  m_Audio->SetClip(m_Sounds.at(key));
  m_Audio->Play();
}

DEFINE_TYPE(BabyScanner) {
  FIELD(m_Tween);
  FIELD(m_Tween1);
  FIELD(m_Tween2);
  FIELD(m_Tween3);
  FIELD(m_Animator);
  FIELD(m_Echoscope);
  FIELD(m_Monitor);
  FIELD(m_MonitorLines);
}

void BabyScanner::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  ShowScan(true);
  // `m_Tween` is left out, so it alone is not set back before a new scan.
  for (const auto& tween : {m_Tween1, m_Tween2, m_Tween3}) tween->Reset();
  GetComponent<AudioSource>()->Play();
  // Ends an earlier loop first, or two would beep at once.
  m_Routine.Stop();
  m_Routine = StartRoutine(PlayBeeps());
}

void BabyScanner::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  ShowScan(false);
  GetComponent<AudioSource>()->Stop();
  m_Routine.Stop();
}

void BabyScanner::ShowScan(bool scanning) {
  for (const auto& tween : {m_Tween, m_Tween1, m_Tween2, m_Tween3}) tween->Play(scanning);
  m_Monitor->SetActive(!scanning);
  m_MonitorLines->SetActive(scanning);
  m_Animator->SetEnabled(scanning);
}

Routine BabyScanner::PlayBeeps() {
  constexpr float kBeepPeriod = 1.3f;
  while (true) {
    // The beeps are borrowed from the echoscope's sounds: one at once, then at 1.3 and 2.6
    // seconds, and so on.
    PlaySound(Random::Pick(m_Echoscope->m_Sounds));
    co_await Seconds(kBeepPeriod);
  }
}

}  // namespace game
