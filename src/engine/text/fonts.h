#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

using PangoContext = struct _PangoContext;
using PangoFont = struct _PangoFont;

namespace engine {

/// One shape of one face, at no particular size.
struct GlyphId {
  uint16_t face = 0;
  uint16_t index = 0;

  auto operator<=>(const GlyphId&) const = default;
};

/// A glyph's coverage, one byte to a pixel, top row first, with an empty pixel all round.
struct GlyphPicture {
  Vec2i size;
  Vec2i top_left;  ///< From the pen's position, y up.
  std::vector<uint8_t> coverage;
};

/// The app's typefaces. Only our own few font files are ever opened, and only when the first text is laid
/// out: the system's font folders are not searched, which keeps start-up quick and text the same on every
/// machine.
class Fonts {
 public:
  /// Text is shaped at this one size, unhinted, and then scaled, so that no further size costs a font
  /// look-up.
  static constexpr float kShapingSize = 64;

  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  PangoContext* Context() const { return context_; }
  /// The number by which a `GlyphId` knows the face of `font`.
  uint16_t FaceOf(PangoFont* font);
  /// Drawn from the outline, unhinted and in grey, as cairo would draw it, but keeping no image of it: the
  /// glyph cache keeps the picture.
  GlyphPicture Rasterise(GlyphId glyph, float pixels_per_em) const;

 private:
  PangoContext* context_;
  std::vector<PangoFont*> faces_;
};

}  // namespace engine
