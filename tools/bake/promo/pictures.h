#pragma once

#include "tools/bake/step.h"

namespace bake {

/// The sprites of an SVG file in content/pictures, as PNG files of their own: for large pictures that are
/// seldom on screen, and would waste the atlas.
std::vector<File> BakePictures(const File& svg);

/// The files of the sample server, from their description in content/promo_server.
Step PromoServerStep(const std::filesystem::path& content);

}  // namespace bake
