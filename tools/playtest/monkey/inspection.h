#pragma once

#include <optional>
#include <string>

namespace playtest {

/// The first thing that is not as it must be in a world that nobody has touched for a while.
std::optional<std::string> FindUnsettled();

}  // namespace playtest
