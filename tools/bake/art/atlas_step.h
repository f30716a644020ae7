#pragma once

#include "tools/bake/step.h"

namespace bake {

/// One part for each sprite of an SVG file, with the sprite's name as its path.
std::vector<File> BakeSprites(const File& svg);
/// Packs the parts into the atlas file, on pages grouped by where the `documents` show them. Their pixels are
/// only copied, so one changed picture is quick to bake.
std::vector<File> JoinAtlas(std::span<const File> parts, std::span<const File> documents);

}  // namespace bake
