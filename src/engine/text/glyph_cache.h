#pragma once

#include <map>

#include "engine/render/sprite.h"
#include "engine/text/fonts.h"

namespace engine {

/// Rasterised glyphs, white, on one texture that all labels share: a label costs no texture of its own, and
/// labels drawn one after another are one batch. When the page is full a new one begins, twice as large up to
/// a limit, and the old one lasts as long as some label still shows it. Once the glyphs that labels still
/// hold would fit a smaller page, as when a dialog full of text has closed, it begins again on one, and the
/// labels find their glyphs again as they are next drawn.
class GlyphCache {
 public:
  struct Entry {
    SpritePtr sprite;  ///< None for a blank.
    Rect area;         ///< Around the pen's position, in font sizes.
  };

  /// Sizes are rasterised in a few steps only, so that a label can grow and shrink cheaply.
  static int StepFor(float pixels_per_em);

  const Entry& Find(GlyphId glyph, int step);
  /// Once a frame, before anything is drawn: begins again on a smaller page if the glyphs held would fit.
  void Tidy();
  /// Changes whenever the cache begins again, so that what a label holds of it is to be found again.
  int Generation() const { return generation_; }

 private:
  Entry Add(GlyphId glyph, int step);
  Vec2i Reserve(Vec2i size);
  void BeginPage(int side);
  /// The side of the smallest page that the glyphs held outside the cache would fit.
  int SideInUse();

  std::map<std::pair<GlyphId, int>, Entry> entries_;  ///< Those on the page.
  /// The glyphs made that something may still hold, on whichever page.
  std::vector<std::weak_ptr<const Sprite>> made_;
  std::shared_ptr<Texture> page_;
  std::shared_ptr<Texture> full_page_;  ///< The frames being put together may still draw from it.
  int full_page_frame_ = 0;             ///< The frame in which it was full.
  int page_side_ = 0;
  Vec2i cursor_;
  int shelf_height_ = 0;
  int generation_ = 0;
  int frames_ = 0;
};

}  // namespace engine
