#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "tools/bake/step.h"

namespace bake {

struct PaintedSprite {
  engine::Sprite sprite;  ///< Not yet given a region.
  engine::Bitmap pixels;
};

/// The sprites of one SVG file, as docs/content.md describes them.
std::vector<PaintedSprite> PaintSprites(const File& file);

}  // namespace bake
