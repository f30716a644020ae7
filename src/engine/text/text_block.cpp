/*
 * Keeps a laid-out text together with the cached picture of each glyph, and draws both. LayOut
 * must come before drawing, as it fills the glyphs and resets the pictures that Paint walks side
 * by side. Paint looks a picture up again only when its size step or the cache's generation has
 * changed.
 */
#include "engine/text/text_block.h"

#include "engine/base/app_wide.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr float kItalicSlant = 0.2f;
constexpr float kWidestGlyph = 4;  // In font sizes.

void AddGlyph(DrawList& list, const TextLayout::Glyph& glyph, const GlyphCache::Entry& picture, Color color) {
  const auto corner = [&](Vec2 uv) {
    Vec2 offset = (picture.area.Min() + picture.area.Size() * uv) * glyph.font_size;
    // The slant is measured from the baseline: a point 30 above it moves 6 to the right, and one
    // on it stays put.
    if (glyph.italic) offset.x += offset.y * kItalicSlant;
    return Corner{Vec3(glyph.pen + offset, 0), uv, color};
  };
  const Corner corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
  list.AddPolygon(picture.sprite.get(), corners);
}

}  // namespace

const TextLayout& TextBlock::LayOut(std::string_view text, const TextStyle& style, const Rect& box) {
  if (text == text_ && style == style_ && box == box_) return layout_;
  text_ = text;
  style_ = style;
  box_ = box;
  layout_ = LayOutText(text, style, box);
  // The default step of -1 marks a picture as not yet looked up.
  pictures_.assign(layout_.glyphs.size(), {});
  return layout_;
}

void TextBlock::Draw(DrawList& list, Color color) {
  Paint(list, color, true);
}

void TextBlock::DrawSilhouette(DrawList& list, Color color) {
  Paint(list, color, false);
}

void TextBlock::Paint(DrawList& list, Color color, bool with_tag_colors) {
  if (color.a <= 0) return;
  const auto chosen = [&](const std::optional<Color>& tagged) {
    // Opacities multiply: a tag colour at 0.5 under a label at 0.5 is drawn at 0.25.
    return tagged && with_tag_colors ? tagged->WithAlpha(tagged->a * color.a) : color;
  };
  for (const auto& underline : layout_.underlines)
    list.AddQuad(nullptr, underline.area, chosen(underline.color));

  const float pixels_per_unit = list.PixelsPerUnit();
  GlyphCache& cache = AppWide<GlyphCache>();
  for (size_t i = 0; i < layout_.glyphs.size(); ++i) {
    const TextLayout::Glyph& glyph = layout_.glyphs[i];
    // The test comes before the lookup, so a hidden glyph costs the cache nothing. At font size 40
    // the square reaches 80 to each side of the pen.
    if (!list.Shows(Rect::FromCenter(glyph.pen, Vec2(glyph.font_size * kWidestGlyph)))) continue;
    Picture& picture = pictures_[i];
    const int step = GlyphCache::StepFor(glyph.font_size * pixels_per_unit);
    if (picture.step != step || picture.generation != cache.Generation())
      picture = {step, cache.Generation(), cache.Find(glyph.id, step)};
    if (picture.glyph.sprite) AddGlyph(list, glyph, picture.glyph, chosen(glyph.color));
  }
}

}  // namespace engine
