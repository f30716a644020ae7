#pragma once

#include "engine/text/text_block.h"

namespace engine {

/// What the GUI's `Text` and the world's `WorldText` have in common: a text, its style, and their authored
/// fields.
class Label {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  float FontSize() const { return style_.font_size; }
  void SetFontSize(float size);

  /// The text as it is set now.
  const TextLayout& GetLayout() const { return block_.LayOut(text_, PlacedStyle(), TextBox()); }

 protected:
  virtual ~Label() = default;

  virtual Rect TextBox() const = 0;
  /// Whether it stands where lines start at the right.
  virtual bool StartsAtRight() const { return false; }
  virtual void OnTextChanged() {}
  /// The block, laid out and ready to draw.
  TextBlock& Block() const;
  /// The style with what its place adds.
  TextStyle PlacedStyle() const;

  /// Adds the fields to the table of the class that derives from this one.
  template <class Builder>
  static void DescribeLabel(Builder& type) {
    type.template Field<&Label::text_>("text");
    type.template Field<&Label::style_, &TextStyle::font_size>("font_size");
    type.template Field<&Label::style_, &TextStyle::align>("align");
    type.template Field<&Label::style_, &TextStyle::bold>("bold");
    type.template Field<&Label::style_, &TextStyle::wrap>("wrap");
    type.template Field<&Label::style_, &TextStyle::rich_text>("rich_text");
    type.template Field<&Label::style_, &TextStyle::line_spacing>("line_spacing");
    type.template Field<&Label::style_, &TextStyle::min_scale>("min_scale");
  }

 private:
  std::string text_;
  TextStyle style_;
  mutable TextBlock block_;
};

}  // namespace engine
