#pragma once

#include "engine/audio/audio_source.h"
#include "game/game.h"

namespace game {

/// Plays `clip` in place of whatever `source` is playing. Either may be missing.
inline void PlayOn(Handle<AudioSource> source, AudioClipPtr clip, float delay = 0) {
  if (!source || !clip) return;
  source->SetClip(std::move(clip));
  source->PlayDelayed(delay);
}

}  // namespace game
