#pragma once

#include <filesystem>
#include <optional>

#include "engine/math/vector.h"
#include "engine/platform/locale.h"

namespace app {

/// What a phone would decide for the app, and the command line decides here. What is left empty is the
/// desktop's.
struct Device {
  engine::Vec2i size{1280, 720};
  bool fullscreen = false;
  std::optional<engine::DeviceLanguage> language;
  std::filesystem::path data_folder;
  std::filesystem::path settings_file;
};

/// Reads "1280x720".
std::optional<engine::Vec2i> ParseScreenSize(std::string_view text);

}  // namespace app
