#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace tests {

/// Keeps the log lines written during its life, so that a test can look at them.
class LogCapture {
 public:
  /// Every line, of any severity.
  const std::vector<std::string>& Lines() const { return lines_; }
  /// The errors and exceptions since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

 private:
  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
  engine::LogListener listener_{[this](engine::Severity severity, std::string_view line) {
    lines_.emplace_back(line);
    if (severity >= engine::Severity::Error) errors_.emplace_back(line);
  }};
};

}  // namespace tests
