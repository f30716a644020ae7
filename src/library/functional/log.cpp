/*
 * Writes messages to the engine's log and, above debug level, then pushes them to the subject of
 * their level. Text calls meet in `Write`, which takes the log entry and the observers' message
 * separately; exception pointers bypass it and reach observers unchanged. The subjects are shared
 * through `Events`. `LogTimeScope` reports through `Log::Info`, so info observers receive its
 * timings too.
 */
#include "library/functional/log.h"

#include <stdexcept>

#include "engine/base/app_wide.h"
#include "engine/base/log.h"

namespace library {
namespace {

constexpr float kSlowMilliseconds = 5;

struct LogEvents {
  Subject<std::string> info;
  Subject<std::string> warning;
  Subject<std::string> error;
  Subject<std::exception_ptr> exception;
  Subject<Log::CustomKey> custom_key;
};

LogEvents& Events() {
  return AppWide<LogEvents>();
}

std::string ContextText(const std::string& key, const std::string& value) {
  return fmt::format("Context=[{}, {}]", key, value);
}

void Write(LogT level, const std::string& entry, const std::string& message) {
  switch (level) {
    case LogT::Debug:
      return LogInfo(entry);
    case LogT::Info:
      LogInfo(entry);
      return Events().info.Push(message);
    case LogT::Warning:
      LogWarning(entry);
      return Events().warning.Push(message);
    case LogT::Error:
      LogError(entry);
      return Events().error.Push(message);
    case LogT::Exception:
      WriteLog(Severity::Exception, entry);
      // This subject carries exception pointers, so bare text is wrapped in an exception first.
      return Events().exception.Push(std::make_exception_ptr(std::runtime_error(message)));
  }
  // Each case returns, so only a value outside the enumeration gets here, with nothing logged.
  throw std::invalid_argument("Invalid LogT: " + EnumName(level));
}

}  // namespace

namespace Log {

void Debug(const std::string& message) {
  LogT(message, LogT::Debug);
}

void Info(const std::string& message) {
  LogT(message, LogT::Info);
}

void Warning(const std::string& message) {
  LogT(message, LogT::Warning);
}

void Error(const std::string& message) {
  LogT(message, LogT::Error);
}

void Exception(const std::exception_ptr& exception) {
  LogException(exception);
  Events().exception.Push(exception);
}

// Within this namespace the function's name hides the enumeration, hence `library::LogT` for the
// parameter; before `::` functions are ignored, so `LogT::Debug` still works.
void LogT(const std::string& message, library::LogT level) {
  Write(level, message, message);
}

// With context "Shop" and message "No item" the entry reads "No item (Shop)", while observers get
// "No item".
void About(const std::string& context, const std::string& message, library::LogT level) {
  Write(level, fmt::format("{} ({})", message, context), message);
}

void SetCustomKey(const std::string& key, const std::string& value) {
  Events().custom_key.Push({key, value});
}

void Error(const std::string& message, const std::string& custom_key, const std::string& custom_value) {
  SetCustomKey(custom_key, custom_value);
  Write(LogT::Error, message + ". " + ContextText(custom_key, custom_value), message);
}

void Exception(const std::exception_ptr& exception, const std::string& custom_key,
               const std::string& custom_value) {
  SetCustomKey(custom_key, custom_value);
  WriteLog(Severity::Exception, ContextText(custom_key, custom_value) + ": " + MessageOf(exception));
  Events().exception.Push(exception);
}

const IRxObservable<std::string>& infoEvent() {
  return Events().info;
}

const IRxObservable<std::string>& warningEvent() {
  return Events().warning;
}

const IRxObservable<std::string>& errorEvent() {
  return Events().error;
}

const IRxObservable<std::exception_ptr>& exceptionEvent() {
  return Events().exception;
}

const IRxObservable<CustomKey>& setCustomKeyEvent() {
  return Events().custom_key;
}

}  // namespace Log

// `start_` is set before the body runs, so the time spent on the opening entry counts too.
LogTimeScope::LogTimeScope(std::string title, bool log_start)
    : title_(std::move(title)), log_start_(log_start) {
  if (log_start_) Log::Info(fmt::format("--- STARTING `{}` ---", title_));
}

LogTimeScope::~LogTimeScope() {
  if (!disposed_) Guarded([&] { Dispose(); });
}

void LogTimeScope::Dispose() {
  // Set first, so that the destructor does not log again even if the logging below throws.
  disposed_ = true;
  const std::chrono::duration<float, std::milli> elapsed = std::chrono::steady_clock::now() - start_;
  // An announced scope gets its closing entry however short it was; otherwise exactly 5 ms stays
  // silent and 5.1 ms is logged.
  if (log_start_) {
    Log::Info(fmt::format("--- FINISHING `{}` took {}ms ---", title_, elapsed.count()));
  } else if (elapsed.count() > kSlowMilliseconds) {
    Log::Info(fmt::format("`{}` took {}ms", title_, elapsed.count()));
  }
}

}  // namespace library
