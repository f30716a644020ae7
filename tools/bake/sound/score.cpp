/*
 * Turns a line of text into notes timed in beats. ParseScore cuts it into bars and words,
 * ScoreReader spreads each word over one beat, and KeyOf translates the names. The reader carries
 * its place and the latest notes from word to word, so words must reach it in order.
 */
#include "tools/bake/sound/score.h"

#include <fmt/format.h>

#include <ranges>
#include <stdexcept>

namespace bake::sound {
namespace {

constexpr std::pair<std::string_view, int> kDrums[] = {
    {"kick", 36},  {"stick", 37},  {"snare", 38},  {"clap", 39},  {"hat", 42},   {"tambourine", 54},
    {"bongo", 60}, {"conga", 63},  {"shaker", 70}, {"guiro", 73}, {"clave", 75}, {"tick", 76},
    {"tock", 77},  {"cymbal", 49}, {"ting", 81},   {"sleigh", 83}};

// Cuts at any one of the separator characters and drops empty pieces, so doubled or trailing
// separators do no harm. The pieces are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const size_t end = std::min(text.find_first_of(separators), text.size());
    if (end > 0) pieces.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

/// Adds words to a score, and remembers which notes a dash would hold.
class ScoreReader {
 public:
  // One word is one beat, shared equally by its parts: "G5,A5" as the third word gives notes at 2
  // and 2.5, each half a beat long.
  void ReadBeat(std::string_view word) {
    const auto parts = Split(word, ",");
    const float beats = 1.f / parts.size();
    for (size_t i = 0; i < parts.size(); ++i) ReadPart(parts[i], score_.beats + i * beats, beats);
    ++score_.beats;
  }

  Score Take() { return std::move(score_); }

 private:
  void ReadPart(std::string_view part, float start, float beats) {
    if (part == "-") {
      for (Note& note : score_.notes | std::views::drop(first_sounding_)) note.beats += beats;
      return;
    }
    // Set before the rest is handled: after a "." it points past the last note, so a following
    // dash holds nothing. After a chord it points to the chord's first note, so a dash lengthens
    // all of it.
    first_sounding_ = score_.notes.size();
    if (part == ".") return;
    // The mark ends the whole part and so applies to each note of a chord: "C4+E4!" raises both by
    // 3 dB.
    const float accent = part.ends_with('!') ? 3 : part.ends_with('~') ? -6 : 0;
    if (accent != 0) part.remove_suffix(1);
    for (std::string_view name : Split(part, "+")) {
      const auto key = KeyOf(name);
      if (!key) throw std::invalid_argument(fmt::format("\"{}\" is not a note", name));
      score_.notes.push_back({*key, start, beats, accent});
    }
  }

  Score score_;
  size_t first_sounding_ = 0;
};

}  // namespace

std::optional<int> KeyOf(std::string_view name) {
  for (const auto& [drum, key] : kDrums) {
    if (name == drum) return key;
  }
  if (name.size() < 2 || name.size() > 3 || name.front() == ' ') return std::nullopt;
  // A letter's position here is its distance from C in semitones, with blanks for the black keys.
  // The sign's position is one too high, which the final subtraction corrects: "Bb3" is 12 * 4 +
  // 11 + 0 - 1 = 58.
  const size_t step = std::string_view("C D EF G A B").find(name.front());
  const size_t sign = name.size() == 2 ? 1 : std::string_view("b #").find(name[1]);
  const int octave = name.back() - '0';
  if (step == std::string_view::npos || sign == std::string_view::npos || octave < 0 || octave > 8)
    return std::nullopt;
  return 12 * (octave + 1) + step + sign - 1;
}

Score ParseScore(std::string_view text) {
  ScoreReader reader;
  size_t bar_number = 0, bar_length = 0;
  for (std::string_view bar : Split(text, "|")) {
    const auto words = Split(bar, " \n");
    // Blank bars are skipped before counting, so the bar numbers in the message count only bars
    // with words.
    if (words.empty()) continue;
    if (++bar_number == 1) bar_length = words.size();
    if (words.size() != bar_length) {
      throw std::invalid_argument(
          fmt::format("bar {} has {} beats, and the first has {}", bar_number, words.size(), bar_length));
    }
    for (std::string_view word : words) reader.ReadBeat(word);
  }
  return reader.Take();
}

}  // namespace bake::sound
