#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "services/services.h"

namespace services {

class ServiceAudioController;

/// The levels that multiply to a sound's volume.
enum class AudioVolumeType { Clip, Master, Distance };

/// How loud a sound at a position is, given its distance parameter.
using AudioControllerDistanceMethod = std::function<float(Vec3 position, float distance)>;

namespace AudioDistanceMethods {
/// The interface is equally near everywhere.
inline float Distance_OnDistance_AudioMethod(Vec3, float) {
  return 1;
}
}  // namespace AudioDistanceMethods

/// A type's name with its namespaces, joined by dots.
std::string FullTypeName(const std::type_info& type);

/// One setting of a sound.
class Audio_Parameter {
 public:
  explicit Audio_Parameter(float value) : Value(value) {}
  virtual ~Audio_Parameter() = default;

  virtual std::string GetParameterType() const { return FullTypeName(typeid(*this)); }
  virtual void ApplyTo(ServiceAudioController&) const {}

  float Value;
};

using Audio_Parameters = std::vector<std::shared_ptr<const Audio_Parameter>>;

/// A setting of one of the volume's levels.
class Audio_ChannelParameter : public Audio_Parameter {
 public:
  Audio_ChannelParameter(float value, AudioVolumeType type) : Audio_Parameter(value), VolumeType(type) {}
  std::string GetParameterType() const override;

  AudioVolumeType VolumeType;
};

/// A setting that is on unless its value is lowered to a half or less.
class Audio_Switch : public Audio_Parameter {
 public:
  Audio_Switch() : Audio_Parameter(1) {}
  bool IsOn() const { return Value > 0.5f; }
};

struct Audio_Volume : Audio_ChannelParameter {
  using Audio_ChannelParameter::Audio_ChannelParameter;
  void ApplyTo(ServiceAudioController& sound) const override;
};

/// The seconds of a full fade of one level.
struct Audio_VolumeTime : Audio_ChannelParameter {
  using Audio_ChannelParameter::Audio_ChannelParameter;
  void ApplyTo(ServiceAudioController& sound) const override;
};

struct Audio_Pitch : Audio_Parameter {
  using Audio_Parameter::Audio_Parameter;
  void ApplyTo(ServiceAudioController& sound) const override;
};

struct Audio_Delay : Audio_Parameter {
  using Audio_Parameter::Audio_Parameter;
  void ApplyTo(ServiceAudioController& sound) const override;
};

/// The seconds of the fade on pausing and stopping, and as a loop starts.
struct Audio_PauseStopTime : Audio_Parameter {
  using Audio_Parameter::Audio_Parameter;
  void ApplyTo(ServiceAudioController& sound) const override;
};

struct Audio_DistancePrm : Audio_Parameter {
  using Audio_Parameter::Audio_Parameter;
  void ApplyTo(ServiceAudioController& sound) const override;
};

struct Audio_DistanceMethod : Audio_Parameter {
  explicit Audio_DistanceMethod(AudioControllerDistanceMethod method)
      : Audio_Parameter(0), m_Method(std::move(method)) {}
  void ApplyTo(ServiceAudioController& sound) const override;

  AudioControllerDistanceMethod m_Method;
};

struct Audio_Loop : Audio_Switch {
  void ApplyTo(ServiceAudioController& sound) const override;
};

struct Audio_Music : Audio_Switch {
  void ApplyTo(ServiceAudioController& sound) const override;
};

/// Distance makes no difference to the sound.
struct Audio_Gui : Audio_Switch {
  void ApplyTo(ServiceAudioController& sound) const override;
};

}  // namespace services
