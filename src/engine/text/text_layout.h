#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/text/alignment.h"
#include "engine/text/fonts.h"

namespace engine {

/// How a label sets its text.
struct TextStyle {
  float font_size = 40;
  /// Left and right change places in a right-to-left paragraph, and wherever lines start at the right.
  Alignment align = Alignment::Center;
  bool bold = true;
  bool wrap = true;
  bool rich_text = true;
  float line_spacing = 1;
  /// A text too large for its box shrinks, but to no less than this share of its size.
  float min_scale = 0.5f;
  /// Every line starts at the right, whatever its letters, as in a place mirrored for a right-to-left reader.
  bool starts_at_right = false;

  bool operator==(const TextStyle&) const = default;
};

/// A text set in a box: shaped, wrapped, shrunk and aligned. Positions are in the box's space, y up.
struct TextLayout {
  struct Glyph {
    GlyphId id;
    Vec2 pen;  ///< On the baseline.
    float font_size = 0;
    bool italic = false;
    std::optional<Color> color;
  };
  struct Underline {
    Rect area;
    std::optional<Color> color;
  };
  struct Link {
    std::string id;
    std::vector<Rect> areas;
  };

  std::vector<Glyph> glyphs;
  std::vector<Underline> underlines;
  std::vector<Link> links;
  Vec2 size;
  int line_count = 0;
  float scale = 1;             ///< Below 1 when the text had to shrink.
  bool overflows = false;      ///< Even shrunk, it is larger than its box.
  int missing_glyphs = 0;      ///< Characters that none of our faces has; they are left blank.
  bool right_to_left = false;  ///< Its first line runs right to left.

  /// The index of the link at `point`, or -1.
  int LinkAt(Vec2 point) const;
};

/// A box with no width or no height sets no limit in that direction.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box);

}  // namespace engine
