#pragma once

#include <variant>

#include "app/device.h"

namespace app {

/// The device to run on or, when the help, the version or a complaint has been printed, the exit status.
std::variant<Device, int> ParseCommandLine(int argc, const char* const* argv);

}  // namespace app
