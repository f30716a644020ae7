#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace playtest {

/// What the app has given out since the latest gesture began, and the errors that nobody has allowed.
class Journal {
 public:
  enum class Kind { Log, Sound, Link };

  void Note(Kind kind, std::string_view text) { entries_[kind].emplace_back(text); }
  const std::vector<std::string>& Entries(Kind kind) { return entries_[kind]; }
  void TurnPage() { entries_.clear(); }

  /// From now on, errors that contain `text` do no harm.
  void AllowError(std::string text) { allowed_.push_back(std::move(text)); }
  /// Throws a `Failure` if another error has been logged since the last call.
  void RequireNoErrors();

 private:
  void OnLog(engine::Severity severity, std::string_view line);

  std::map<Kind, std::vector<std::string>> entries_;
  std::vector<std::string> allowed_;
  std::vector<std::string> errors_;
  engine::LogListener listener_{std::bind_front(&Journal::OnLog, this)};
};

}  // namespace playtest
