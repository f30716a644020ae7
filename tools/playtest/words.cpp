/*
 * Splits a script line into words and hands them out in order. The constructor does all the
 * splitting; the other methods move one shared position forward, and a word that `Accept` turns
 * down stays for the next reader.
 */
#include "tools/playtest/words.h"

#include <cmath>
#include <utility>

#include "engine/base/parse.h"

namespace playtest {

Words::Words(std::string_view line) {
  bool quoted = false;
  bool in_word = false;
  for (const char letter : line) {
    if (!quoted && std::isspace(static_cast<unsigned char>(letter))) {
      in_word = false;
      continue;
    }
    if (!in_word && letter == '#') break;
    // The opening quote itself starts a word, so "" gives an empty word and "#1" in quotes is no
    // comment. Likewise a#b stays one word.
    if (!std::exchange(in_word, true)) words_.emplace_back();
    if (letter == '"') {
      quoted = !quoted;
    } else {
      words_.back() += letter;
    }
  }
  if (quoted) throw Failure("a quote is not closed");
}

std::string Words::Next(std::string_view what) {
  if (AtEnd()) throw Failure("{} is missing", what);
  return words_[next_++];
}

float Words::Number(std::string_view what) {
  const std::string word = Next(what);
  if (const auto number = ParseNumber<float>(word); number && std::isfinite(*number)) return *number;
  throw Failure("\"{}\" is not {}", word, what);
}

bool Words::Accept(std::string_view word) {
  if (AtEnd() || words_[next_] != word) return false;
  ++next_;
  return true;
}

void Words::Require(std::string_view word) {
  if (!Accept(word)) throw Failure("\"{}\" is missing", word);
}

// The fallback stands in for a missing `word`, not for a missing number: a line that ends in "for"
// fails.
float Words::NumberAfter(std::string_view word, float fallback) {
  return Accept(word) ? Number("a number") : fallback;
}

void Words::RequireEnd() const {
  if (!AtEnd()) throw Failure("\"{}\" means nothing here", words_[next_]);
}

}  // namespace playtest
