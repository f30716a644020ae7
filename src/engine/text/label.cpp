/*
 * The setters call OnTextChanged only on a real change, and layout waits until GetLayout or Block
 * asks for it.
 */
#include "engine/text/label.h"

namespace engine {

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  OnTextChanged();
}

void Label::SetStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  OnTextChanged();
}

void Label::SetFontSize(float size) {
  TextStyle style = style_;
  style.font_size = size;
  SetStyle(style);
}

TextStyle Label::PlacedStyle() const {
  TextStyle style = style_;
  style.starts_at_right = StartsAtRight();
  return style;
}

TextBlock& Label::Block() const {
  // Called for its effect: it brings block_ up to date before anyone draws it.
  GetLayout();
  return block_;
}

}  // namespace engine
