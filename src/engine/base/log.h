#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class Severity { Info, Warning, Error, Exception };

/// Writes one line to the listeners or, while there are none, to standard error.
void WriteLog(Severity severity, std::string_view line);

inline void LogInfo(std::string_view line) {
  WriteLog(Severity::Info, line);
}
inline void LogWarning(std::string_view line) {
  WriteLog(Severity::Warning, line);
}
inline void LogError(std::string_view line) {
  WriteLog(Severity::Error, line);
}
void LogException(const std::exception_ptr& error);

/// The message that an exception carries.
std::string MessageOf(const std::exception_ptr& error);

/// The safety net around callbacks: an exception that leaves `action` is logged and the app carries on.
template <class Action>
void Guarded(Action&& action) noexcept {
  try {
    action();
  } catch (...) {
    LogException(std::current_exception());
  }
}

/// Receives every log line for as long as it exists.
class LogListener {
 public:
  using Receiver = std::function<void(Severity, std::string_view)>;

  explicit LogListener(Receiver receiver);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Receiver receiver_;
};

}  // namespace engine
