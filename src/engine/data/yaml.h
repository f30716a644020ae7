#pragma once

#include <string_view>

#include "engine/data/node.h"

namespace engine {

/// Throws a `ContentError`, also for a key that stands twice in a map. `file` is the name that errors give.
Node ParseYaml(std::string_view text, std::string_view file);

}  // namespace engine
