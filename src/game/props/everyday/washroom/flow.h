#pragma once

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "game/game.h"

namespace game {

/// Starts a stream of water or air together with its noise, or stops both if it is running.
inline void ToggleFlow(ParticleSystem& stream, AudioSource& noise) {
  if (stream.IsPlaying()) {
    stream.Stop();
    noise.Stop();
  } else {
    stream.Play();
    noise.Play();
  }
}

}  // namespace game
