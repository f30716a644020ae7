/*
 * Passes each line to the receivers in the order they registered, or to standard error while there
 * are none. Exceptions take the same path, with their message as the line.
 */
#include "engine/base/log.h"

#include <fmt/format.h>

#include <cstdio>
#include <vector>

#include "engine/base/traits.h"

namespace engine {
namespace {

// Never freed, so that static objects can still log or unregister while the program exits.
std::vector<const LogListener::Receiver*>& Receivers() {
  static auto& receivers = *new std::vector<const LogListener::Receiver*>;
  return receivers;
}

}  // namespace

void WriteLog(Severity severity, std::string_view line) {
  if (Receivers().empty()) std::fputs(fmt::format("[{}] {}\n", EnumName(severity), line).c_str(), stderr);
  // Walks by index because a receiver that adds a listener may reallocate the list.
  for (size_t i = 0; i < Receivers().size(); ++i) (*Receivers()[i])(severity, line);
}

void LogException(const std::exception_ptr& error) {
  WriteLog(Severity::Exception, MessageOf(error));
}

std::string MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown exception";
  }
}

LogListener::LogListener(Receiver receiver) : receiver_(std::move(receiver)) {
  Receivers().push_back(&receiver_);
}

LogListener::~LogListener() {
  std::erase(Receivers(), &receiver_);
}

}  // namespace engine
