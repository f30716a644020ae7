/*
 * Slides the scanner's parts while a lever is held, and switches the machine with a button. A sick
 * patient is healed once the machine is on and the bed slid in, whichever comes last: the slide,
 * the arrival on the bed or the press of the button. So each of the three checks the other
 * conditions before it calls `Scan`. The button owns `m_On`, and the bed's position is asked
 * through `IsSlidIn`.
 */
#include "game/props/clinic/scanner/resonance.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "game/world/audio/audio_controller.h"
#include "game/world/characters/character.h"

namespace game {
namespace {

// Must match the bed lever's `m_AnimName` letter for letter, or sliding the bed in heals nobody.
constexpr std::string_view kScannerBedState = "ResosanceBedHorizontal";
/// Let go this near an end, the lever turns round.
constexpr float kNearStop = 0.05f;
/// The hum fades at one unit of volume a second, so this is its volume too.
constexpr float kFadeTime = 0.5f;
constexpr float kBeepPeriod = 1.3f;

/// Gives whether there was a sick patient to scan.
bool Scan(Handle<SnapperHolder> bed) {
  const Handle<Character> patient = PatientOf(bed);
  if (!patient || !patient->IsSick()) return false;
  patient->Heal(ConditionType::BrokenHead);
  return true;
}

}  // namespace

DEFINE_TYPE(ResonanceChairHorizontal) {
  FIELD(m_MovingDirection);
  FIELD(m_Anim);
  FIELD(m_AnimName);
  FIELD(m_AnimLayer);
  FIELD(m_Speed);
  FIELD(m_Value);
  FIELD(m_Snapper);
  FIELD(m_BlendName);
  FIELD(m_Resonance);
  FIELD(m_ParticlePos);
}

void ResonanceChairHorizontal::OnStart() {
  Base::OnStart();
  ShowValue();
  m_Audio = GetComponent<AudioSource>();
}

void ResonanceChairHorizontal::OnActivated() {
  ShowValue();
}

void ResonanceChairHorizontal::ShowValue() {
  if (m_Anim) m_Anim->PlayAt(m_AnimName, m_AnimLayer, m_Value);
  SetPatientFloat(m_Snapper, m_BlendName, m_Value);
}

void ResonanceChairHorizontal::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  m_Audio->Play();
}

void ResonanceChairHorizontal::ActionStay(Vec3 pointer) {
  Base::ActionStay(pointer);
  // The direction's number is the value to reach. `MoveTowards` does not overshoot it, which is
  // why the comparison with 0 and 1 below can be exact.
  m_Value = MoveTowards(m_Value, static_cast<float>(m_MovingDirection), m_Speed * Time::Delta());
  ShowValue();
  // `m_Limit` lets the stop be announced once a press, though the value stays at its end while the
  // lever is held.
  if ((m_Value == 0 || m_Value == 1) && !m_Limit) ReachStop();
  HealOnce();
}

void ResonanceChairHorizontal::ReachStop() {
  m_Limit = true;
  m_Audio->Stop();
  if (!m_ParticlePos) return;
  PlaySound(CustomSoundType::SnapSound);
  CreateParticle(ParticleType::ClothesWear, m_ParticlePos->Position());
}

void ResonanceChairHorizontal::HealOnce() {
  const bool scanning = m_Resonance && m_Resonance->m_On && m_AnimName == kScannerBedState && IsSlidIn();
  // The flag stays false while nobody sick is there, so the scan is tried again at each frame.
  // After a heal it holds until the lever is let go.
  if (scanning && !m_TriggeredHeal) m_TriggeredHeal = Scan(m_Snapper);
}

void ResonanceChairHorizontal::ActionUp(Vec3 pointer) {
  m_Audio->Stop();
  // Let go at 0.97, the lever goes down next time, and at 0.02 up. At 0.5 it keeps its direction.
  if (m_Value > 1 - kNearStop) m_MovingDirection = MoveDirection::Down;
  if (m_Value < kNearStop) m_MovingDirection = MoveDirection::Up;
  Base::ActionUp(pointer);
  m_TriggeredHeal = m_Limit = false;
}

DEFINE_TYPE(ResonanceBedSnapper) {
  FIELD(m_ColliderSettings);
  FIELD(m_XraySprite);
  FIELD(m_Resonance);
  FIELD(m_Button);
}

void ResonanceBedSnapper::OnStart() {
  Base::OnStart();
  if (m_SnapObject) OnSnapped(*m_SnapObject);
}

void ResonanceBedSnapper::OnSnapped(Snapper& thing) {
  Base::OnSnapped(thing);
  if (m_Resonance->m_On && m_Button->IsSlidIn()) Scan(this);
  m_XraySprite->SetActive(true);
  m_InitColliderSettings.Apply(thing, m_ColliderSettings);
}

void ResonanceBedSnapper::OnReleased(Snapper& thing) {
  Base::OnReleased(thing);
  m_XraySprite->SetActive(false);
  m_InitColliderSettings.Restore(thing);
}

DEFINE_TYPE(ResonanceButton) {
  FIELD(m_On);
  FIELD(m_LightsOn);
  FIELD(m_LightsOff);
  FIELD(m_MonitorLines);
  FIELD(m_MonitorFace);
  FIELD(m_Tween);
  FIELD(m_Button);
  FIELD(m_ButtonInitPosition);
  FIELD(m_ButtonPressPosition);
  FIELD(m_Source);
  FIELD(m_BeepsSource);
  FIELD(m_Beeps);
  FIELD(m_MoveButton);
  FIELD(m_Snapper);
}

void ResonanceButton::OnStart() {
  Base::OnStart();
  m_AudioCont = GetComponent<AudioController>();
  m_AudioCont->SetEnabled(false);
}

void ResonanceButton::OnActivated() {
  if (m_Source) m_On ? m_Source->Play() : m_Source->Stop();
}

void ResonanceButton::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  m_Button->SetLocalPosition(m_ButtonPressPosition);
  m_On = !m_On;
  m_Tween->SetEnabled(m_On);
  m_LightsOn->SetActive(m_On);
  m_LightsOff->SetActive(!m_On);
  m_MonitorFace->SetActive(!m_On);
  m_MonitorLines->SetActive(m_On);
  // Ends a fade still under way, so that two do not fight over the volume. It is also what stops
  // the beeps, whose loop does not end by itself while there are clips.
  StopAllRoutines();
  StartRoutine(ProcessSound(m_On));
  if (m_On && m_MoveButton->IsSlidIn()) Scan(m_Snapper);
}

void ResonanceButton::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  m_Button->SetLocalPosition(m_ButtonInitPosition);
}

Routine ResonanceButton::ProcessSound(bool on) {
  if (on) {
    StartRoutine(PlayBeeps());
    m_Source->Play();
    m_AudioCont->SetEnabled(true);
  }
  for (float time = 0; time < kFadeTime; time += Time::Delta()) {
    // After 0.2 seconds the volume is 0.2 on the way up and 0.3 on the way down.
    m_Source->SetVolume(on ? time : kFadeTime - time);
    co_await NextFrame();
  }
  if (on) co_return;
  // Stopped only after the fade, which would otherwise be cut off.
  m_Source->Stop();
  m_AudioCont->SetEnabled(false);
}

Routine ResonanceButton::PlayBeeps() {
  // With no clips the routine ends at once, before `Pick` is given an empty list.
  while (!m_Beeps.empty()) {
    m_BeepsSource->SetClip(Random::Pick(m_Beeps));
    m_BeepsSource->Play();
    co_await Seconds(kBeepPeriod);
  }
}

}  // namespace game
