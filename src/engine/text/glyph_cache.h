#pragma once

#include <map>

#include "engine/render/sprite.h"
#include "engine/text/fonts.h"

namespace engine {

/// Rasterised glyphs, white, on one texture that all labels share: a label costs no texture of its own, and
/// labels drawn one after another are one batch. When the page is full a new one begins, twice as large up to
/// a limit, and the old one lasts as long as some label still shows it.
class GlyphCache {
 public:
  struct Entry {
    SpritePtr sprite;  ///< None for a blank.
    Rect area;         ///< Around the pen's position, in font sizes.
  };

  /// Sizes are rasterised in a few steps only, so that a label can grow and shrink cheaply.
  static int StepFor(float pixels_per_em);

  const Entry& Find(GlyphId glyph, int step);

 private:
  Entry Add(GlyphId glyph, int step);
  Vec2i Reserve(Vec2i size);

  std::map<std::pair<GlyphId, int>, Entry> entries_;
  std::shared_ptr<Texture> page_;
  std::shared_ptr<Texture> full_page_;  ///< The frame being put together may still draw from it.
  int page_side_ = 0;
  Vec2i cursor_;
  int shelf_height_ = 0;
};

}  // namespace engine
