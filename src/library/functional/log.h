#pragma once

#include <chrono>
#include <exception>
#include <string>

#include "library/functional/subject.h"

namespace library {

enum class LogT { Debug, Info, Warning, Error, Exception };

/// The app's way of logging. Each call writes one entry to the engine's log and then raises the event of its
/// level, from which crash reports are fed.
namespace Log {

/// A diagnostic key that crash reports should carry.
struct CustomKey {
  std::string key;
  std::string value;
};

/// Raises no event.
void Debug(const std::string& message);
void Info(const std::string& message);
void Warning(const std::string& message);
void Error(const std::string& message);
void Exception(const std::exception_ptr& exception);
/// Logs at a level chosen at run time.
void LogT(const std::string& message, library::LogT level);

void SetCustomKey(const std::string& key, const std::string& value);
/// These set the key first and name it in the entry; the event carries the message or exception alone.
void Error(const std::string& message, const std::string& custom_key, const std::string& custom_value);
void Exception(const std::exception_ptr& exception, const std::string& custom_key,
               const std::string& custom_value);

/// Logs a debug line, a warning or an error whose entry also names what it is about.
void About(const std::string& context, const std::string& message, library::LogT level);

template <class T>
requires(!std::convertible_to<T, std::string>) void Debug(const T& value) {
  Debug(TextOf(value));
}
void Debug(const std::string& message, const auto& context) {
  About(TextOf(context), message, LogT::Debug);
}
void Warning(const std::string& message, const auto& context) {
  About(TextOf(context), message, LogT::Warning);
}
void Error(const std::string& message, const auto& context) {
  About(TextOf(context), message, LogT::Error);
}
void Exception(const std::derived_from<std::exception> auto& exception) {
  Exception(std::make_exception_ptr(exception));
}

const IRxObservable<std::string>& infoEvent();
const IRxObservable<std::string>& warningEvent();
const IRxObservable<std::string>& errorEvent();
const IRxObservable<std::exception_ptr>& exceptionEvent();
const IRxObservable<CustomKey>& setCustomKeyEvent();

}  // namespace Log

/// Times the block it lives in, and logs how long that took if it was slow or if its start was announced.
class LogTimeScope {
 public:
  LogTimeScope(std::string title, bool log_start);
  /// Calls `Dispose`, unless the owner has.
  ~LogTimeScope();
  LogTimeScope(const LogTimeScope&) = delete;
  LogTimeScope& operator=(const LogTimeScope&) = delete;

  /// Measures and logs at every call.
  void Dispose();

 private:
  std::string title_;
  bool log_start_;
  bool disposed_ = false;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace library
