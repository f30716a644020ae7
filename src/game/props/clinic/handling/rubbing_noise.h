#pragma once

#include "engine/audio/audio_source.h"
#include "engine/time/clock.h"

namespace game {

/// The noise of a thing that slides or rubs, which swells with its speed.
class RubbingNoise {
 public:
  RubbingNoise() = default;
  /// `smoothing` is the part of the way to the new volume that is gone in each frame.
  explicit RubbingNoise(float smoothing, float max_volume = kSoft)
      : smoothing_(smoothing), max_volume_(max_volume) {}

  /// Where a drag begins, so that the way there counts for nothing.
  void StartAt(engine::Vec3 position) { m_LastPositionSound = position; }
  /// Once in every frame of the drag.
  void Follow(engine::Vec3 position, engine::AudioSource& source) {
    constexpr float kLoudestSpeed = 10;
    const float seconds = engine::Time::Delta();
    if (seconds <= 0) return;
    const float speed = glm::distance(std::exchange(m_LastPositionSound, position), position) / seconds;
    const float target = std::min(speed / kLoudestSpeed, 1.f);
    m_SoundVolume = std::min(glm::mix(m_SoundVolume, target, smoothing_), max_volume_);
    source.SetVolume(m_SoundVolume);
  }

 private:
  static constexpr float kSoft = 0.25f;

  float smoothing_ = 0.3f, max_volume_ = kSoft;
  engine::Vec3 m_LastPositionSound{};
  float m_SoundVolume = 0;
};

}  // namespace game
