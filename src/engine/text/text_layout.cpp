/*
 * Shapes text with Pango at one fixed size and scales the measurements to the label's font size.
 * LayOutText parses the text and hands it to a Typesetter, which tries scales until the lines fit
 * the box and then places glyphs, underlines and link areas line by line. Each trial overwrites
 * the same lines and result, so the last one must be at the scale that is kept.
 */
#include "engine/text/text_layout.h"

#include <pango/pango.h>

#include <algorithm>

#include "engine/base/app_wide.h"
#include "engine/text/markup.h"

namespace engine {
namespace {

// In font sizes. Lines keep one pitch in every script, with capitals centred in it, so that a label sits
// alike in every language; the Arabic face's own pitch is nearly twice the Latin one's.
constexpr float kLinePitch = 1.3f;
constexpr float kCapitalHeight = 0.74f;
constexpr float kUnderlineDepth = 0.19f;
constexpr float kUnderlineThickness = 0.07f;

constexpr float kFitTolerance = 0.05f;  // A box made to the text's own size must fit it despite rounding.
constexpr int kShrinkSteps = 6;

PangoAttrList* AttributesOf(const StyledText& text, bool bold) {
  PangoAttrList* list = pango_attr_list_new();
  pango_attr_list_insert(list, pango_attr_insert_hyphens_new(false));
  // Only weight and size go to Pango, since they affect shaping. Colour, links, underlines and the
  // slant are applied when the glyphs are placed.
  for (const auto& [begin, style] : text.spans) {
    const PangoWeight weight = bold || style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL;
    const int size = RoundToInt(Fonts::kShapingSize * style.scale * PANGO_SCALE);
    for (PangoAttribute* attribute : {pango_attr_weight_new(weight), pango_attr_size_new_absolute(size)}) {
      // A new attribute runs to the end of the text, and the next span's change overrides it from
      // there on. The list takes ownership of the attribute.
      attribute->start_index = begin;
      pango_attr_list_change(list, attribute);
    }
  }
  return list;
}

/// Appends `area`, or widens the last one when it carries straight on from there.
void Extend(std::vector<Rect>& areas, const Rect& area) {
  // Cells on one line share the same y, so a link gets one area for each unbroken stretch instead
  // of one for each glyph.
  if (!areas.empty() && areas.back().y == area.y && std::abs(areas.back().Max().x - area.x) < kFitTolerance) {
    areas.back().width += area.width;
  } else {
    areas.push_back(area);
  }
}

/// Breaks one text into lines at trial sizes, then places the glyphs of the size it settles on.
class Typesetter {
 public:
  Typesetter(StyledText text, const TextStyle& style, const Rect& box)
      : text_(std::move(text)), style_(style), box_(box), layout_(pango_layout_new(fonts_.Context())) {
    pango_layout_set_text(layout_, text_.characters.c_str(), -1);
    PangoAttrList* attributes = AttributesOf(text_, style.bold);
    pango_layout_set_attributes(layout_, attributes);
    // The layout holds its own reference, so this one is given up.
    pango_attr_list_unref(attributes);
  }
  ~Typesetter() { g_object_unref(layout_); }
  Typesetter(const Typesetter&) = delete;
  Typesetter& operator=(const Typesetter&) = delete;

  TextLayout Set() {
    ShrinkToFit();
    // Must come before the lines are placed, because Decorate finds a link's areas by its index
    // here.
    for (std::string& id : text_.links) result_.links.push_back({std::move(id)});
    // With a box 100 high, text 60 high and a share of 0.5, the first line starts 20 below the
    // top. Text taller than the box makes the spare room negative and sticks out by the same
    // shares.
    float top = box_.Max().y - (box_.height - result_.size.y) * SpareRoomBefore(style_.align).y;
    for (const Line& line : lines_) {
      PlaceLine(line, top);
      top -= line.height;
    }
    result_.line_count = static_cast<int>(lines_.size());
    result_.right_to_left = !lines_.empty() && lines_.front().shaped->resolved_dir == PANGO_DIRECTION_RTL;
    return std::move(result_);
  }

 private:
  struct Line {
    // Borrowed from layout_, and valid only until its width or wrapping changes.
    PangoLayoutLine* shaped;
    float width, height, font_size;
  };

  float FontSize() const { return style_.font_size * result_.scale; }
  // Depends on the scale being tried: what is shaped at kShapingSize comes out at FontSize().
  float FromPango(int length) const { return length * FontSize() / (Fonts::kShapingSize * PANGO_SCALE); }

  /// A long word makes the text smaller; it is split only when shrinking is not enough.
  void ShrinkToFit() {
    if (FitsAt(1, PANGO_WRAP_WORD)) return;
    float fitting = Clamp(style_.min_scale, 0.05f, 1);
    float too_large = 1;
    // Halves the range between a size that is taken to fit and one that does not. If text fits up
    // to 0.7 and min_scale is 0.5, the trials are 0.75, 0.625, 0.6875, 0.71875, 0.703125 and
    // 0.6953125, and the last is kept.
    for (int step = 0; step < kShrinkSteps && fitting < too_large; ++step) {
      const float middle = (fitting + too_large) / 2;
      (FitsAt(middle, PANGO_WRAP_WORD) ? fitting : too_large) = middle;
    }
    // Lays the text out again even if this scale was tried before, as the latest trial may have
    // been a larger one that failed.
    result_.overflows = !FitsAt(fitting, PANGO_WRAP_WORD_CHAR);
  }

  bool FitsAt(float scale, PangoWrapMode wrap_mode) {
    // Set first, because FromPango and FontSize below read it.
    result_.scale = scale;
    const Vec2 room = box_.Size() + kFitTolerance;
    const bool wraps = style_.wrap && box_.width > 0;
    pango_layout_set_wrap(layout_, wrap_mode);
    // The glyphs keep their shaped size, so the box is scaled instead: at half the scale Pango is
    // given twice the width. A width of -1 turns wrapping off.
    pango_layout_set_width(layout_, wraps ? ToInt(room.x / FromPango(1)) : -1);
    MeasureLines();
    return (box_.width <= 0 || result_.size.x <= room.x) && (box_.height <= 0 || result_.size.y <= room.y);
  }

  void MeasureLines() {
    lines_.clear();
    result_.size = {};
    for (GSList* node = pango_layout_get_lines_readonly(layout_); node; node = node->next) {
      auto* shaped = static_cast<PangoLayoutLine*>(node->data);
      // A blank line has no runs and takes the label's own size, so that it still has height.
      // Other lines take the largest size found in their runs.
      Line line{shaped, 0, 0, shaped->runs ? 0 : FontSize()};
      for (GSList* link = shaped->runs; link; link = link->next) {
        const auto& run = *static_cast<PangoGlyphItem*>(link->data);
        line.width += FromPango(pango_glyph_string_get_width(run.glyphs));
        line.font_size = std::max(line.font_size, FontSize() * text_.StyleAt(run.item->offset).scale);
      }
      line.height = line.font_size * kLinePitch * style_.line_spacing;
      result_.size = {std::max(result_.size.x, line.width), result_.size.y + line.height};
      lines_.push_back(line);
    }
  }

  void PlaceLine(const Line& line, float top) {
    float share = SpareRoomBefore(style_.align).x;
    // Swaps the room before and after the line, so a share of 0 becomes 1 while 0.5 stays in the
    // middle.
    if (style_.starts_at_right || line.shaped->resolved_dir == PANGO_DIRECTION_RTL) share = 1 - share;
    Rect cell{box_.x + (box_.width - line.width) * share, top - line.height, 0, line.height};
    // At font size 40 and line spacing 1 the line is 52 high. Its baseline lies 26 - 14.8 = 11.2
    // above the bottom, and capitals 29.6 tall leave the same 11.2 above them.
    const float baseline = cell.Center().y - line.font_size * kCapitalHeight / 2;
    for (GSList* link = line.shaped->runs; link; link = link->next) {
      const auto& run = *static_cast<PangoGlyphItem*>(link->data);
      for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
        const PangoGlyphInfo& glyph = run.glyphs->glyphs[i];
        // Looked up for each glyph, since one run can cover several spans that differ only in
        // colour or link.
        const SpanStyle& span = text_.StyleAt(run.item->offset + run.glyphs->log_clusters[i]);
        cell.width = FromPango(glyph.geometry.width);
        PlaceGlyph(glyph, run.item->analysis.font, span, {cell.x, baseline});
        // Done for blanks too, so underlines and link areas run on through the spaces.
        Decorate(span, cell, baseline);
        cell.x += cell.width;
      }
    }
  }

  void PlaceGlyph(const PangoGlyphInfo& glyph, PangoFont* font, const SpanStyle& span, Vec2 pen) {
    if (glyph.glyph == PANGO_GLYPH_EMPTY) return;
    if (!font || glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
      ++result_.missing_glyphs;
      return;
    }
    // Pango's y points down and the layout's points up, hence the minus sign.
    pen += Vec2(FromPango(glyph.geometry.x_offset), -FromPango(glyph.geometry.y_offset));
    const GlyphId id{fonts_.FaceOf(font), static_cast<uint16_t>(glyph.glyph)};
    result_.glyphs.push_back({id, pen, FontSize() * span.scale, span.italic, span.color});
  }

  void Decorate(const SpanStyle& span, const Rect& cell, float baseline) {
    if (span.link >= 0) Extend(result_.links[span.link].areas, cell);
    if (!span.underline) return;
    const float size = FontSize() * span.scale;
    // At size 40 the stroke lies between 7.6 and 4.8 below the baseline.
    const Rect stroke{cell.x, baseline - size * kUnderlineDepth, cell.width, size * kUnderlineThickness};
    result_.underlines.push_back({stroke, span.color});
  }

  Fonts& fonts_ = AppWide<Fonts>();
  StyledText text_;
  TextStyle style_;
  Rect box_;
  PangoLayout* layout_;
  std::vector<Line> lines_;
  TextLayout result_;
};

}  // namespace

int TextLayout::LinkAt(Vec2 point) const {
  const auto found = std::ranges::find_if(links, [&](const Link& link) {
    return std::ranges::any_of(link.areas, [&](const Rect& area) { return area.Contains(point); });
  });
  return found == links.end() ? -1 : static_cast<int>(found - links.begin());
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box) {
  // Written so that NaN is refused as well as zero and negative sizes; FitsAt divides by a length
  // that scales with the font size.
  if (text.empty() || !(style.font_size > 0)) return {};
  return Typesetter(style.rich_text ? ParseMarkup(text, style.font_size) : PlainText(text), style, box).Set();
}

}  // namespace engine
