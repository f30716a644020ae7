#pragma once

#include <memory>
#include <vector>

namespace game {

class AudioController2;

/// One setting of an `AudioElement`.
class AudioParameter {
 public:
  explicit AudioParameter(float value) : Value(value) {}
  virtual ~AudioParameter() = default;

  virtual void ApplyTo(AudioController2&) const {}

  float Value;
};

using AudioParameters = std::vector<std::shared_ptr<const AudioParameter>>;

struct AudioPitch : AudioParameter {
  using AudioParameter::AudioParameter;
  void ApplyTo(AudioController2& sound) const override;
};

/// Takes effect at once, without a fade.
struct AudioVolume : AudioParameter {
  using AudioParameter::AudioParameter;
  void ApplyTo(AudioController2& sound) const override;
};

struct AudioPan : AudioParameter {
  using AudioParameter::AudioParameter;
  void ApplyTo(AudioController2& sound) const override;
};

/// The seconds of the fade on pausing, resuming and stopping.
struct AudioPauseStopTime : AudioParameter {
  using AudioParameter::AudioParameter;
  void ApplyTo(AudioController2& sound) const override;
};

/// The seconds of a full fade of the volume.
struct AudioVolumeTime : AudioParameter {
  using AudioParameter::AudioParameter;
  void ApplyTo(AudioController2& sound) const override;
};

/// Plays from anywhere in the clip.
struct AudioRandomTime : AudioParameter {
  explicit AudioRandomTime(bool random) : AudioParameter(random) {}
  void ApplyTo(AudioController2& sound) const override;
};

}  // namespace game
