#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {}

namespace playtest {

using namespace engine;

/// Why a script cannot go on. The runner adds the file and the line.
class Failure : public std::runtime_error {
 public:
  template <class... Args>
  explicit Failure(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// A failure that the app itself has logged, not one of the script's own.
class AppError : public Failure {
 public:
  using Failure::Failure;
};

/// One line of a script, read from left to right. Double quotes keep spaces within a word, and a word that
/// starts with "#" begins a comment. Whatever is asked for and is not there is a `Failure`.
class Words {
 public:
  explicit Words(std::string_view line);
  explicit Words(std::vector<std::string> words) : words_(std::move(words)) {}

  bool AtEnd() const { return next_ == words_.size(); }
  /// `what` names the word for the complaint, as in "an object".
  std::string Next(std::string_view what);
  float Number(std::string_view what);

  /// Takes the next word if it is this one.
  bool Accept(std::string_view word);
  void Require(std::string_view word);
  /// The number after `word`, if that comes next.
  float NumberAfter(std::string_view word, float fallback);
  void RequireEnd() const;

 private:
  std::vector<std::string> words_;
  size_t next_ = 0;
};

/// What `parse` makes of the next word.
template <class Parser>
auto NextParsed(Words& words, std::string_view what, Parser parse) {
  const std::string word = words.Next(what);
  if (const auto value = parse(word)) return *value;
  throw Failure("\"{}\" is not {}", word, what);
}

}  // namespace playtest
