#pragma once

#include "tools/bake/step.h"

namespace bake {

/// Turns each recipe file below "sounds" into one WAV file a clip. `content` is where it finds the recipes
/// that others borrow from.
Step SoundStep(const std::filesystem::path& content);

}  // namespace bake
