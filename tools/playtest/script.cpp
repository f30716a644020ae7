/*
 * Runs a script line by line, each through the verb that its first word names, and stops at the
 * first failure.
 */
#include "tools/playtest/script.h"

namespace playtest {

void PlayLine(Session& session, std::string_view line) {
  Words words(line);
  if (words.AtEnd()) return;
  NextRow<Verb>(words, "a verb")(session, words);
  words.RequireEnd();
}

void Play(Session& session, std::string_view script, std::string_view name) {
  const std::vector<std::string_view> lines = Split(script, '\n');
  for (size_t i = 0; i <= lines.size(); ++i) {
    const bool at_end = i == lines.size();
    try {
      at_end ? session.Quit() : PlayLine(session, lines[i]);
      session.journal.RequireNoErrors();
    } catch (const std::exception& error) {
      throw Failure("{}:{}: {}\n  {}", name, i + 1, at_end ? "(quitting)" : lines[i], error.what());
    }
  }
}

}  // namespace playtest
