#pragma once

#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/data/event.h"

namespace engine {

/// Moves the sounding sources on as each frame begins, and tells the mixer their state when the frame has
/// settled it.
class AudioSystem {
 public:
  AudioSystem();

  void Track(AudioSource& source);

  std::optional<Mixer> mixer;
  float volume = 1;
  Event<const AudioClip&, const AudioSource&> clip_started;

 private:
  void Advance();
  void Mix();

  std::vector<Handle<AudioSource>> sounding_;
};

}  // namespace engine
