/*
 * Sorts what the app logs: each line goes into the current page, and errors that no allowed text
 * excuses also go into a list that outlives the page.
 */
#include "tools/playtest/journal.h"

#include <algorithm>
#include <utility>

#include "tools/playtest/words.h"

namespace playtest {

void Journal::OnLog(Severity severity, std::string_view line) {
  Note(Kind::Log, line);
  const auto excuses = [line](const std::string& text) { return line.find(text) != std::string_view::npos; };
  if (severity >= Severity::Error && std::ranges::none_of(allowed_, excuses)) errors_.emplace_back(line);
}

void Journal::RequireNoErrors() {
  // The exchange empties the list as it throws, so an error fails one check and not the next.
  if (!errors_.empty()) throw AppError("the app logged: {}", fmt::join(std::exchange(errors_, {}), "\n  "));
}

}  // namespace playtest
