/*
 * Measures a text for the layout in two scratch blocks, apart from the layout that is drawn and
 * searched for links.
 */
#include "engine/gui/text.h"

namespace engine {

DEFINE_TYPE(Text) {
  DescribeLabel(type);
}

Text::Text() {
  raycast_target = false;
}

Vec2 Text::Measure(TextBlock& trial, float width) const {
  TextStyle style = Style();
  // With the scale held at 1, a text that is drawn shrunk still asks for its full size.
  style.min_scale = 1;
  return trial.LayOut(GetText(), style, {0, 0, width, 0}).size;
}

float Text::PreferredWidth() const {
  return Measure(unwrapped_, 0).x;
}

float Text::PreferredHeight() const {
  // The rectangle's width has to be settled before this height means anything.
  return Measure(wrapped_, GetRect().width).y;
}

LayoutSizes Text::Sizes(Axis axis) const {
  return {0, axis == kHorizontal ? PreferredWidth() : PreferredHeight()};
}

std::optional<std::string> Text::LinkAt(Vec2 pixel) const {
  const TextLayout& layout = GetLayout();
  const int index = layout.LinkAt(ScreenToLocal(pixel));
  return index < 0 ? std::nullopt : std::optional(layout.links[index].id);
}

bool Text::Catches(Vec2 local) const {
  return Graphic::Catches(local) || GetLayout().LinkAt(local) >= 0;
}

}  // namespace engine
