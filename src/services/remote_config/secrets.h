#pragma once

#include "library/functional/option.h"
#include "services/services.h"

namespace services {

/// A JSON document that is fit to be logged: every "securityToken" and "appKey" in it is masked, also in
/// documents held in its strings. None if it is too malformed to tell where they are.
Option<std::string> MaskSecrets(std::string_view json);

}  // namespace services
