/*
 * Maps each kind of parameter to the AudioController2 setter it stands for, so that AudioElement
 * can apply a mixed list through one virtual call.
 */
#include "game/world/audio/audio_parameter.h"

#include "game/world/audio/audio_controller2.h"

namespace game {

void AudioPitch::ApplyTo(AudioController2& sound) const {
  sound.SetPitch(Value);
}

void AudioVolume::ApplyTo(AudioController2& sound) const {
  sound.SetInitMaxVolume(Value);
}

void AudioPan::ApplyTo(AudioController2& sound) const {
  sound.SetPan(Value);
}

void AudioPauseStopTime::ApplyTo(AudioController2& sound) const {
  sound.SetStopPauseInterpolationTime(Value);
  sound.ResumeAudio();
}

void AudioVolumeTime::ApplyTo(AudioController2& sound) const {
  sound.SetMaxVolumeInterpolationTime(Value);
  sound.ResumeAudio();
}

void AudioRandomTime::ApplyTo(AudioController2& sound) const {
  // The constructor stored the bool as 1 or 0, and 0.5 tells them apart.
  if (Value > 0.5f) sound.RandomTime();
}

}  // namespace game
