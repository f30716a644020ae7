#pragma once

#include "engine/time/task.h"
#include "services/services.h"

namespace services {

/// Gives the developer console, in the next frame, its checks of the advertising id and the remote ads
/// document.
Task<> AddAdsChecksToConsole();

}  // namespace services
