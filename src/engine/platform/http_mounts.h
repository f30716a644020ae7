#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The file that stands for `url` under `Http::Mount`; nothing when no mount covers it. An address that would
/// lead out of its folder gives an empty path.
std::optional<std::filesystem::path> MountedFile(const std::string& url);

}  // namespace engine
