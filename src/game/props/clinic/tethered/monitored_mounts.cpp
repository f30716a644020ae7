/*
 * Switches the monitor's readings on and off with the instrument, and adds what the clip and the
 * needle need. The clip remembers its wearer, so that it can follow their running each frame and
 * choose a sound and pulse to match. The needle hides a sleeve and ties its stand to itself, and
 * undoes both when it comes off.
 */
#include "game/props/clinic/tethered/monitored_mounts.h"

#include "engine/animation/animator.h"
#include "game/props/everyday/gym/run_track.h"
#include "game/world/characters/character.h"
#include "game/world/characters/character_trigger.h"
#include "game/world/tweens/display_tweens.h"

namespace game {

DEFINE_TYPE(MonitoredMount) {
  FIELD(m_HeartBeatLine);
  FIELD(m_NumbersTween);
  FIELD(m_HeartTween);
}

void MonitoredMount::ApplyMountVisual(CharacterTrigger& trigger) {
  Base::ApplyMountVisual(trigger);
  ShowReadings(true);
}

void MonitoredMount::ResetVisual(CharacterTrigger& trigger) {
  Base::ResetVisual(trigger);
  ShowReadings(false);
}

void MonitoredMount::ShowReadings(bool shown) {
  for (const auto& reading : {m_HeartBeatLine, m_NumbersTween, m_HeartTween}) {
    if (reading) reading->SetActive(shown);
  }
}

DEFINE_TYPE(HeartBeatClip) {
  FIELD(m_RunTrack);
  FIELD(m_RunTrackSpeed);
  FIELD(m_HBAnimator);
  FIELD(m_HeartAudio);
  FIELD(m_HeartSounds);
}

void HeartBeatClip::OnFrame() {
  if (!m_IsMounted) return;
  // The monitor runs at speed 1 for a wearer at rest, and at 4 when the float reads 3.
  const float running = m_CharacterAnimator ? m_CharacterAnimator->GetFloat("RunTrackSpeed") : 0;
  m_HBAnimator->SetFloat("AnimationSpeed", 1 + running);
}

void HeartBeatClip::ApplyMountVisual(CharacterTrigger& trigger) {
  Base::ApplyMountVisual(trigger);
  // CheckSounds compares this with the treadmill's runner, so it must be set first.
  m_MountChar = trigger.m_Parent;
  m_CharacterAnimator = m_MountChar->GetComponent<Animator>();
  // Without a treadmill the monitor keeps the beat of its own sound.
  if (m_RunTrack) CheckSounds();
}

void HeartBeatClip::ResetVisual(CharacterTrigger& trigger) {
  Base::ResetVisual(trigger);
  m_MountChar = nullptr;
  m_CharacterAnimator = nullptr;
}

void HeartBeatClip::CheckSounds() {
  // Somebody else on the treadmill does not count: the wearer then beats for speed 0. A treadmill
  // needs its button set too, as the speed is read from there.
  const bool running = m_RunTrack && m_MountChar && m_RunTrack->m_Character == m_MountChar;
  BeatFor(running ? m_RunTrackSpeed->m_TargetSpeed : 0);
}

void HeartBeatClip::BeatFor(float speed) {
  const int step = static_cast<int>(std::nearbyint(speed));
  TweenTextNumber& pulse = *m_NumbersTween->GetComponent<TweenTextNumber>();
  // The pulse swings between 74 and 77 at rest, and between 102 and 107 at speed 2.
  pulse.from = 74.f + 14 * step;
  pulse.to = 77.f + 15 * step;
  // A step without a sound of its own still changes the pulse, but leaves the clip as it was.
  if (step < 0 || step >= std::ssize(m_HeartSounds)) return;
  m_HeartAudio->SetClip(m_HeartSounds[step]);
  if (m_IsMounted) m_HeartAudio->Play();
}

DEFINE_TYPE(DripMount) {}

bool DripMount::CanMount(CharacterTrigger& trigger) {
  return trigger.m_Parent->Name() != "Sceleton" && Base::CanMount(trigger);
}

void DripMount::ApplyMountVisual(CharacterTrigger& trigger) {
  Base::ApplyMountVisual(trigger);
  m_ClothesPart = trigger.m_Parent->Owner().Find(m_CustomParentPath + "/LeftSprite2");
  // Remembered so that ResetVisual brings back only a sleeve that was hidden here, not one that
  // was already off.
  m_WasActive = m_ClothesPart && m_ClothesPart->IsActiveSelf();
  if (m_WasActive) m_ClothesPart->SetActive(false);

  GravityObject& stand = *m_GravityObject();
  stand.LimitRadius(m_LimitRadius);
  stand.m_LimitRadius = m_LimitRadius;
  // The needle becomes the centre that the stand may not leave by more than the radius.
  stand.m_CenterObj = Owner();
  stand.m_Radius = m_Radius;
  stand.m_CanChangeFloor = false;
}

void DripMount::ResetVisual(CharacterTrigger& trigger) {
  Base::ResetVisual(trigger);
  if (std::exchange(m_WasActive, false) && m_ClothesPart) m_ClothesPart->SetActive(true);

  GravityObject& stand = *m_GravityObject();
  stand.LimitRadius(false);
  stand.m_LimitRadius = false;
  stand.m_CanChangeFloor = true;
}

}  // namespace game
