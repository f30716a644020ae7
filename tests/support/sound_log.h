#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"

namespace tests {

/// Notes the names of the clips that start playing.
class SoundLog {
 public:
  SoundLog() {
    engine::Audio::ClipStarted().Add(
        [names = names_](const engine::AudioClip& clip, const engine::AudioSource&) {
          names->push_back(clip.Name());
        });
  }

  /// The clips since the last call.
  std::vector<std::string> Take() { return std::exchange(*names_, {}); }

 private:
  std::shared_ptr<std::vector<std::string>> names_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace tests
