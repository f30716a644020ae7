/*
 * Drives one sound with a per-frame routine that multiplies a pause level, a volume level and a
 * global factor into the source's volume. Init finds the source and sets the play time. The
 * routine ends once a pause has faded out, so Pause and Stop restart it. After a stop, or when the
 * time is up, it destroys the object, and OnDestroyed tells the AudioElement.
 */
#include "game/world/audio/audio_controller2.h"

#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "game/world/audio/audio_element.h"

namespace game {
namespace {

struct MusicVolume {
  float value = 1;
};

/// Seconds for which a sound's object outlasts its clip.
constexpr float kAfterglow = 1;

}  // namespace

DEFINE_TYPE(AudioController2) {}

float& AudioController2::globalMusicVolume() {
  return AppWide<MusicVolume>().value;
}

void AudioController2::Init(std::weak_ptr<AudioElement> parent) {
  m_Parent = std::move(parent);
  if (const auto source = GetComponent<AudioSource>(); source && source->Clip()) {
    m_Source = source;
    // A 3-second clip gets 4 seconds, counted only while the routine runs, so a lasting pause does
    // not use them up. A loop's value is too large for frame times to reduce.
    m_TimeToPlay = source->Loops() ? kMaxFloat : source->Clip()->Length() + kAfterglow;
  }
  SetInitMaxVolume(1);
  ApplyVolume();
  ResumeAudio();
  m_Initialized = true;
}

void AudioController2::SetPitch(float pitch) {
  if (m_Source) m_Source->SetPitch(pitch);
}

void AudioController2::SetPan(float pan) {
  if (m_Source) m_Source->SetPan(pan);
}

void AudioController2::RandomTime() {
  if (m_Source) m_Source->Seek(Random::Range(0.f, m_Source->Clip()->Length()));
}

void AudioController2::Pause(bool pause) {
  if (m_ControllMoverFinish) return;
  m_PauseStopVolumeMover.Set(pause ? 0 : 1);
  if (!pause && m_Source) m_Source->SetEnabled(true);
  ResumeAudio();
}

void AudioController2::InitialPause(bool pause) {
  if (m_ControllMoverFinish) return;
  m_PauseStopVolumeMover.SetInitial(pause ? 0 : 1);
  ApplyVolume();
  if (m_Source) m_Source->SetEnabled(false);
  StopAllRoutines();
}

void AudioController2::Stop() {
  m_PauseStopVolumeMover.Set(0);
  m_ControllMoverFinish = true;
  ResumeAudio();
}

void AudioController2::ResumeAudio() {
  StopAllRoutines();
  if (IsActiveAndEnabled()) StartRoutine(Run());
}

void AudioController2::OnDestroyed() {
  if (const auto parent = m_Parent.lock()) parent->MarkDestroyed();
}

Routine AudioController2::Run() {
  while (m_Source) {
    m_PauseStopVolumeMover.Move(Time::Delta());
    m_VolumeMover.Move(Time::Delta());
    ApplyVolume();
    // Only a pause ends here. After Stop the flag is set, and the same silence leads to the break
    // below and to destruction.
    if (HasFadedOut() && !m_ControllMoverFinish) {
      m_Source->SetEnabled(false);
      co_return;
    }
    m_TimeToPlay -= Time::Delta();
    if (HasFadedOut() || m_TimeToPlay < 0) break;
    co_await NextFrame();
  }
  m_Source = nullptr;
  // The routine can start from OnActivated before Init has found a source; without this wait it
  // would destroy an object still being set up.
  if (!m_Initialized) co_await Until([this] { return m_Initialized; });
  Destroy(Owner());
}

/// A sound that is only about to fade in is silent too.
bool AudioController2::HasFadedOut() const {
  // Right after a faded-out sound is resumed the level is still 0 but the target is 1, so the
  // routine goes on.
  return m_PauseStopVolumeMover.GetInt() == 0 && m_PauseStopVolumeMover.GetTarget() == 0;
}

void AudioController2::ApplyVolume() {
  if (m_Source) m_Source->SetVolume(m_PauseStopVolumeMover.Get() * m_VolumeMover.Get() * globalMusicVolume());
}

}  // namespace game
