#pragma once

#include "engine/audio/audio_source.h"
#include "engine/time/clock.h"

namespace game {

/// The soft noise of a thing that slides or rubs, which swells with its speed.
class RubbingNoise {
 public:
  /// Once in every frame of the drag.
  void Follow(engine::Vec3 position, engine::AudioSource& source) {
    constexpr float kLoudestSpeed = 10, kSmoothing = 0.3f, kMaxVolume = 0.25f;
    const float seconds = engine::Time::Delta();
    if (seconds <= 0) return;
    const float speed = glm::distance(std::exchange(m_LastPositionSound, position), position) / seconds;
    const float target = std::min(speed / kLoudestSpeed, 1.f);
    m_SoundVolume = std::min(glm::mix(m_SoundVolume, target, kSmoothing), kMaxVolume);
    source.SetVolume(m_SoundVolume);
  }

 private:
  engine::Vec3 m_LastPositionSound{};
  float m_SoundVolume = 0;
};

}  // namespace game
