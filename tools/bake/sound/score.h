#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace bake::sound {

/// One note of a score. Times are in beats.
struct Note {
  int key;  ///< As in MIDI: 60 is C4.
  float start, beats;
  float accent;  ///< Decibels.
};

/// A line of music.
struct Score {
  std::vector<Note> notes;
  float beats = 0;
};

/// The key of a note name such as "C4", "F#5" or "Bb3", or of a drum such as "shaker".
std::optional<int> KeyOf(std::string_view name);

/// Reads "C5 E5 G5,A5 - | C4+E4! . G4~ .", as docs/sound.md describes. Throws for an unknown word, and for
/// bars of unequal length.
Score ParseScore(std::string_view text);

}  // namespace bake::sound
