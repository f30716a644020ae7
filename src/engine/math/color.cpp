/*
 * Converts colours to and from hexadecimal text.
 */
#include "engine/math/color.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/math/scalar.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  const char* const end = text.data() + text.size();
  // Parsing stops at the first character that is not a hexadecimal digit, so stopping early means
  // bad text.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits mean an opaque colour: #336699 becomes 0x336699FF.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToString() const {
  // Clamping keeps each channel to two digits; 0.5 becomes 127.5, then 128, written 80.
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace engine
