/*
 * Drives one sound from the frame loop: the delay runs out, the clip is loaded and played, and the
 * fades advance until the sound ends and its object is destroyed. The audible volume is the
 * product of the pause/stop fade and the three levels. Init must come first, because the setters
 * use m_Source.
 */
#include "services/sound/service_audio_controller.h"

#include "engine/math/scalar.h"
#include "services/sound/service_sound_manager.h"

namespace services {

DEFINE_TYPE(ServiceAudioController) {}

void ServiceAudioController::Init(std::weak_ptr<ServiceAudioElement> parent, std::string audio_name) {
  m_Parent = std::move(parent);
  m_AudioName = std::move(audio_name);
  m_Source = GetComponent<AudioSource>();
}

void ServiceAudioController::SetVolume(float volume, AudioVolumeType type) {
  Level& level = LevelOf(type);
  level.requested = Clamp01(volume);
  level.mover.Set(level.requested);
  ApplyVolume();
}

void ServiceAudioController::SetDistancePrm(float distance) {
  m_DistancePrm = distance;
  JumpToDistance();
}

void ServiceAudioController::SetDistanceMethod(AudioControllerDistanceMethod method) {
  m_DistanceMethod = std::move(method);
  JumpToDistance();
}

void ServiceAudioController::Pause(bool pause) {
  if (m_Stoping) return;
  m_Pausing = pause;
  const float level = pause ? 0 : 1;
  // Without a clip there is nothing to hear, so the level jumps instead of fading.
  m_Clip ? m_PauseStopVolumeMover.Set(level) : m_PauseStopVolumeMover.SetInitial(level);
}

void ServiceAudioController::Stop() {
  m_PauseStopVolumeMover.Set(0);
  m_Stoping = true;
  // A sound not yet loaded, or already faded out by a pause, ends at once. Otherwise OnFrame ends
  // it when the fade reaches 0.
  if (m_PauseStopVolumeMover.GetInt() == 0 || !m_Clip) SelfDestroy();
}

void ServiceAudioController::Precache() {
  if (m_Source && !m_Clip && !m_Stoping && !m_Pausing) LoadClip();
}

void ServiceAudioController::OnFrame() {
  const float delta = Time::Delta();
  if (!m_Clip && m_Delay > 0) {
    m_Delay -= delta;
    return;
  }
  Precache();
  // Must follow Precache: a failed load destroys the sound and clears m_Source.
  if (!m_Source) return;

  m_PauseStopVolumeMover.Move(delta);
  if (m_Stoping && m_PauseStopVolumeMover.GetInt() == 0) return SelfDestroy();

  if (m_DistanceMethod) LevelOf(AudioVolumeType::Distance).mover.Set(DistanceFactor());
  for (Level& level : levels_) level.mover.Move(delta);
  ApplyVolume();
  // A source that has played out ends the sound. A paused one is kept, even if it was paused
  // before its clip was loaded.
  if (!m_Source->IsPlaying() && !m_Pausing) SelfDestroy();
}

void ServiceAudioController::LoadClip() {
  m_Clip = ServiceSoundManager::Instance()->GetAudioClip(m_AudioName);
  if (!m_Clip) return SelfDestroy();

  // A loop fades in; anything else would lose its attack that way.
  m_PauseStopVolumeMover.SetInitial(IsLoop() ? 0 : 1);
  m_PauseStopVolumeMover.Set(1);
  // Volumes requested before the load apply from the first moment rather than fading in.
  for (Level& level : levels_) level.mover.SetInitial(level.requested);
  JumpToDistance();
  ApplyVolume();
  m_Source->SetClip(m_Clip);
  m_Source->Play();
}

float ServiceAudioController::DistanceFactor() const {
  return m_DistanceMethod && !m_NoDistance ? m_DistanceMethod(Position(), m_DistancePrm) : 1;
}

void ServiceAudioController::JumpToDistance() {
  LevelOf(AudioVolumeType::Distance).mover.SetInitial(DistanceFactor());
}

void ServiceAudioController::ApplyVolume() {
  float volume = m_PauseStopVolumeMover.Get();
  for (const Level& level : levels_) volume *= level.mover.Get();
  m_Source->SetVolume(volume);
}

void ServiceAudioController::SelfDestroy() {
  if (const auto parent = m_Parent.lock()) parent->SelfDestroy();
  m_Source = nullptr;
  m_Clip = nullptr;
  Destroy(Owner());
}

}  // namespace services
