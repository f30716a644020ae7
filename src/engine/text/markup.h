#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// What the open tags say about a stretch of text.
struct SpanStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::optional<Color> color;
  float scale = 1;  ///< Of the label's font size.
  int link = -1;    ///< An index into `StyledText::links`.

  bool operator==(const SpanStyle&) const = default;
};

/// Text with its tags taken out. The characters are always valid UTF-8.
struct StyledText {
  struct Span {
    size_t begin = 0;  ///< In bytes. A span ends where the next begins.
    SpanStyle style;
  };

  std::string characters;
  std::vector<Span> spans = {Span()};
  std::vector<std::string> links;

  const SpanStyle& StyleAt(size_t byte) const;
};

/// Takes `text` literally.
StyledText PlainText(std::string_view text);

/// Reads <b>, <i>, <u>, <br>, <color=#RRGGBB>, <size=40>, <size=80%> and <link="id">. Anything else stays in
/// the text as written, except that a closing tag with nothing to close is dropped.
StyledText ParseMarkup(std::string_view text, float font_size);

}  // namespace engine
