/*
 * Turns marked-up text into bare characters and a list of styled spans in one pass. Each accepted
 * tag other than a line break changes the list of open tags, and a new span is then built from all
 * that are still open. A refused tag falls through as ordinary characters. The input is mended to
 * valid UTF-8 first, so the byte offsets in the spans refer to the mended text.
 */
#include "engine/text/markup.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/math/scalar.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 6> kPairedTags = {"b", "i", "u", "color", "size", "link"};
constexpr float kSmallestScale = 0.1f;
constexpr float kLargestScale = 10;

std::string ValidUtf8(std::string_view text) {
  // A default string_view has a null data(), which GLib does not accept.
  if (text.empty()) return {};
  gchar* mended = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string valid = mended;
  g_free(mended);
  return valid;
}

std::string_view Unquoted(std::string_view value) {
  const bool quoted =
      value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<float> ParseScale(std::string_view value, float font_size) {
  const bool percent = value.ends_with('%');
  const char* end = value.data() + value.size() - percent;
  float number = 0;
  // An empty number passes the pointer test but leaves number at 0, so the second test rejects it;
  // trailing letters, as in "40px", fail the first. At a font size of 50, both "40" and "80%" give
  // 0.8.
  if (std::from_chars(value.data(), end, number).ptr != end || !(number > 0)) return {};
  const float scale = number / (percent ? 100 : font_size);
  return scale > kSmallestScale ? std::min(scale, kLargestScale) : kSmallestScale;
}

/// Reads marked-up text from left to right. Tags may close in any order.
class MarkupReader {
 public:
  explicit MarkupReader(float font_size) : font_size_(font_size) {}

  StyledText Read(std::string_view text) && {
    while (!text.empty()) {
      // A second '<' before any '>' makes the first one literal: in "<<b>" one '<' is kept and <b>
      // is then read as a tag. Going byte by byte cannot split a character, as neither bracket
      // occurs inside a UTF-8 sequence.
      const size_t end = text[0] == '<' ? text.find_first_of("<>", 1) : std::string_view::npos;
      if (end != std::string_view::npos && text[end] == '>' && ReadTag(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
      } else {
        result_.characters += text[0];
        text.remove_prefix(1);
      }
    }
    return std::move(result_);
  }

 private:
  struct OpenTag {
    // Points into the text given to Read, which must outlive the reading.
    std::string_view name;
    SpanStyle values;
  };

  bool ReadTag(std::string_view tag) {
    if (tag == "br") {
      result_.characters += '\n';
      return true;
    }
    if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag))) return false;
    StartSpan();
    return true;
  }

  bool Open(std::string_view tag) {
    const size_t equals = tag.find('=');
    const std::string_view value = equals == std::string_view::npos ? "" : Unquoted(tag.substr(equals + 1));
    OpenTag open{tag.substr(0, equals)};
    if (open.name == "color") {
      open.values.color = Color::Parse(value);
      if (!open.values.color) return false;
    } else if (open.name == "size") {
      const std::optional<float> scale = ParseScale(value, font_size_);
      if (!scale) return false;
      open.values.scale = *scale;
    } else if (open.name == "link") {
      open.values.link = static_cast<int>(result_.links.size());
      result_.links.emplace_back(value);
    } else if (std::ranges::count(kPairedTags, tag) == 0) {
      return false;
    }
    open_.push_back(open);
    return true;
  }

  bool Close(std::string_view name) {
    const auto latest = std::ranges::find(open_.rbegin(), open_.rend(), name, &OpenTag::name);
    // A reverse iterator's base() is one element further on, so next() is needed to erase the tag
    // that was found.
    if (latest != open_.rend()) open_.erase(std::next(latest).base());
    return std::ranges::count(kPairedTags, name) > 0;
  }

  void StartSpan() {
    SpanStyle style;
    // Oldest first, so the innermost colour, size or link wins, and closing it brings back the one
    // outside it.
    for (const auto& [name, values] : open_) {
      style.bold |= name == "b";
      style.italic |= name == "i";
      style.underline |= name == "u";
      if (name == "color") style.color = values.color;
      if (name == "size") style.scale = values.scale;
      if (name == "link") style.link = values.link;
    }
    // Tags in a row, as in "<b><i>", leave no empty span between them. The first span thus always
    // begins at 0 and the begins strictly ascend, which StyleAt relies on.
    if (result_.spans.back().begin == result_.characters.size()) result_.spans.pop_back();
    result_.spans.push_back({result_.characters.size(), style});
  }

  float font_size_;
  std::vector<OpenTag> open_;
  StyledText result_;
};

}  // namespace

const SpanStyle& StyledText::StyleAt(size_t byte) const {
  return std::prev(std::ranges::upper_bound(spans, byte, {}, &Span::begin))->style;
}

StyledText PlainText(std::string_view text) {
  return {.characters = ValidUtf8(text)};
}

StyledText ParseMarkup(std::string_view text, float font_size) {
  return MarkupReader(font_size).Read(ValidUtf8(text));
}

}  // namespace engine
