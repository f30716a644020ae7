#pragma once

#include <filesystem>

#include "engine/scene/component.h"
#include "tools/playtest/table.h"

namespace playtest {

/// What the program's first argument names. It reads the other arguments, and throws if it fails.
using Command = void (*)(Words&);

/// Part of `playtest check`: looks at a scene or template, which is asleep, and logs or throws what is wrong
/// with it.
using ObjectCheck = void (*)(SceneObject& root);
/// Part of `playtest check`: loads one document of the content folder that the row is named after.
using DocumentCheck = void (*)(std::string_view name);

/// Part of `playtest shots`: fills the folder that the row is named after. It starts and ends whatever app it
/// needs.
using ShotSeries = void (*)(const std::filesystem::path& folder);

}  // namespace playtest
