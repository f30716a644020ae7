#pragma once

#include <filesystem>

#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/render/painter.h"

namespace playtest {

/// What it takes to draw with no display.
struct Studio {
  engine::Window window{{.headless = true}};
  engine::Painter painter;
};

/// Writes a PNG file and prints its path.
inline void SavePicture(const engine::Bitmap& picture, const std::filesystem::path& file) {
  engine::Files::Write(file, picture.EncodePng());
  fmt::print("{}\n", file.string());
}

}  // namespace playtest
