/*
 * Lets the controller's settings be applied through one virtual call, with each kind of parameter
 * choosing its own setter. Parameters only pass on what they hold and do not change themselves.
 */
#include "services/sound/audio_parameters.h"

#include "engine/base/demangle.h"
#include "services/sound/service_audio_controller.h"

namespace services {

std::string FullTypeName(const std::type_info& type) {
  std::string name = QualifiedTypeName(type);
  // Replaces one separator per pass until none is left: "services::Audio_Pitch" becomes
  // "services.Audio_Pitch".
  for (size_t colons; (colons = name.find("::")) != std::string::npos;) name.replace(colons, 2, ".");
  return name;
}

// Adds the level's name, so that volumes of two levels count as different types.
std::string Audio_ChannelParameter::GetParameterType() const {
  return Audio_Parameter::GetParameterType() + EnumName(VolumeType);
}

void Audio_Volume::ApplyTo(ServiceAudioController& sound) const {
  sound.SetVolume(Value, VolumeType);
}

void Audio_VolumeTime::ApplyTo(ServiceAudioController& sound) const {
  sound.SetVolumeInterpolationTime(Value, VolumeType);
}

void Audio_Pitch::ApplyTo(ServiceAudioController& sound) const {
  sound.SetPitch(Value);
}

void Audio_Delay::ApplyTo(ServiceAudioController& sound) const {
  sound.SetDelay(Value);
}

void Audio_PauseStopTime::ApplyTo(ServiceAudioController& sound) const {
  sound.SetStopPauseInterpolationTime(Value);
}

void Audio_DistancePrm::ApplyTo(ServiceAudioController& sound) const {
  sound.SetDistancePrm(Value);
}

void Audio_DistanceMethod::ApplyTo(ServiceAudioController& sound) const {
  // Passes the function on; the inherited Value is just a 0 here.
  sound.SetDistanceMethod(m_Method);
}

void Audio_Loop::ApplyTo(ServiceAudioController& sound) const {
  // A switch that is off still calls the setter, with false.
  sound.SetLoop(IsOn());
}

void Audio_Music::ApplyTo(ServiceAudioController& sound) const {
  sound.SetMusic(IsOn());
}

void Audio_Gui::ApplyTo(ServiceAudioController& sound) const {
  sound.SetGui(IsOn());
}

}  // namespace services
