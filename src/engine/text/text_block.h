#pragma once

#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"

namespace engine {

class DrawList;

/// Remembers the layout of a text and draws it. The work is done again only when the text, its style or its
/// box has changed, and only glyphs that come into view are rasterised.
class TextBlock {
 public:
  const TextLayout& LayOut(std::string_view text, const TextStyle& style, const Rect& box);

  /// Draws the last layout. A colour from a tag takes the place of `color`, and keeps its opacity.
  void Draw(DrawList& list, Color color);
  /// The same in one flat colour.
  void DrawSilhouette(DrawList& list, Color color);

 private:
  struct Picture {
    int step = -1;
    int generation = 0;  ///< Of the cache.
    GlyphCache::Entry glyph;
  };

  void Paint(DrawList& list, Color color, bool with_tag_colors);

  std::string text_;
  TextStyle style_;
  Rect box_;
  TextLayout layout_;
  std::vector<Picture> pictures_;  ///< One for each glyph of the layout.
};

}  // namespace engine
