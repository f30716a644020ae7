#pragma once

#include <string>
#include <vector>

namespace services {

/// What a check has to say in the developer console.
struct CheckMessage {
  std::string title, text;
  bool is_error = true;
};

/// Checks that every key with a default has a remote value of the same kind, and logs the values with their
/// secrets masked. Gives the messages to show, in order.
std::vector<CheckMessage> CheckRemoteValues();

}  // namespace services
