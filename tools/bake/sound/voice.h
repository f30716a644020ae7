#pragma once

#include <string_view>

#include "tools/bake/sound/signal.h"

namespace bake::sound {

/// What tells one person's voice from another's.
struct Speaker {
  float pitch = 300;    ///< Hz at rest.
  float throat = 1.3f;  ///< How high the mouth resonates: 1 for a man, 1.4 for a small child.
  float breath = 0.1f;  ///< From 0, clear, to 1, a whisper.
  float tremor = 0.1f;  ///< Semitones of quaver.
};

/// How long the syllables take at an easy pace. Throws for a letter that has no sound.
float SecondsToSay(std::string_view syllables);

/// Wordless speech such as "hi hi hii". `melody` is in semitones from the speaker's pitch.
Signal Say(std::string_view syllables, const Speaker& speaker, const Curve& melody, size_t samples,
           Chance& chance);

}  // namespace bake::sound
