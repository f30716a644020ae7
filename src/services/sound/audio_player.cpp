/*
 * Turns a cue's settings into one playing sound. Play picks an entry by order or at random, and
 * CreateAudioElement draws fresh parameters, cuts earlier sounds if asked to, and has the sound
 * manager build the element. That element is kept, so that Pause and the next cut can reach it.
 */
#include "services/sound/audio_player.h"

#include "engine/math/random.h"

namespace services {

DEFINE_TYPE(ServiceSoundType) {
  FIELD(m_SoundEnum);
}

DEFINE_TYPE(AudioPlayer::VolumeSub) {
  FIELD(m_MinVolume);
  FIELD(m_MaxVolume);
}

DEFINE_TYPE(AudioPlayer::PitchSub) {
  FIELD(m_MinPitch);
  FIELD(m_MaxPitch);
}

DEFINE_TYPE(AudioPlayer::DistanceSub) {
  FIELD(m_Distance);
}

DEFINE_TYPE(AudioPlayer) {
  FIELD(m_Audios);
  FIELD(m_Order);
  FIELD(m_Volume);
  FIELD(m_Pitch);
  FIELD(m_Distance);
  FIELD(m_DelayMin);
  FIELD(m_DelayMax);
  FIELD(m_Loop);
  FIELD(m_Gui);
  FIELD(m_Music);
  FIELD(m_StartPauseStopTime);
  FIELD(m_CutPrevAudio);
}

ServiceAudioElementPtr AudioPlayer::Play(Handle<SceneObject> destination) {
  if (m_Audios.empty()) return nullptr;
  // exchange hands back the index before the step: three sounds play as 0, 1, 2, 0. The check for
  // an empty list also keeps the modulo from dividing by zero.
  m_LastIndex = m_Order == AudioPlayerOrder::Sequential ? std::exchange(m_Index, (m_Index + 1) % GetCount())
                                                        : Random::Range(0, GetCount());
  return CreateAudioElement(m_Audios[m_LastIndex].GetValue(), destination);
}

ServiceAudioElementPtr AudioPlayer::CreateAudioElement(const std::string& type,
                                                       Handle<SceneObject> destination) {
  DrawParameters();
  // Has to come before the new element exists, or the cut would stop the new sound as well.
  if (m_CutPrevAudio) CutSounds(destination);
  return m_AudioElement =
             ServiceSoundManager::Instance()->CreateAudioElement(type, destination, m_AudioParameters);
}

void AudioPlayer::Pause(bool value) {
  if (m_AudioElement) m_AudioElement->Pause(value);
}

void AudioPlayer::DrawParameters() {
  const auto add = [this]<class T>(T parameter) {
    m_AudioParameters.push_back(std::make_shared<T>(parameter));
  };
  // The list is a member, so without this the parameters of earlier plays would pile up.
  m_AudioParameters.clear();
  add(Audio_Volume(Random::Range(m_Volume.m_MinVolume, m_Volume.m_MaxVolume), AudioVolumeType::Clip));
  add(Audio_Pitch(Random::Range(m_Pitch.m_MinPitch, m_Pitch.m_MaxPitch)));
  add(Audio_DistancePrm(m_Distance.m_Distance));
  if (m_Loop) add(Audio_Loop());
  if (m_Gui) add(Audio_Gui());
  add(Audio_Delay(Random::Range(m_DelayMin, m_DelayMax)));
  if (m_Loop) add(Audio_PauseStopTime(m_StartPauseStopTime));
  if (m_Music) add(Audio_Music());
}

void AudioPlayer::CutSounds(Handle<SceneObject> destination) {
  if (m_AudioElement) m_AudioElement->Stop();
  if (!destination) return;
  // Elements are created as children of their destination, so this also stops sounds that other
  // cues started there.
  for (const auto& child : destination->Children()) {
    for (const auto& sound : child->GetComponents<ServiceAudioController>()) sound->Stop();
  }
}

}  // namespace services
