#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/scalar.h"
#include "library/library.h"

namespace library {

/// A colour in eight bits a channel. Unlike a `Pixel`, it is not premultiplied.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Color32 From(Color color) {
    const auto byte = [](float channel) { return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Color32&) const = default;
};

/// Between colours and words of the form 0xAARRGGBB.
namespace ColorConverter {

inline uint32_t Convert(Color32 color) {
  return uint32_t{color.a} << 24 | uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | color.b;
}
inline uint32_t Convert(Color color) {
  return Convert(Color32::From(color));
}
inline Color Convert(uint32_t word) {
  return Color32{uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word), uint8_t(word >> 24)}.ToColor();
}

}  // namespace ColorConverter
}  // namespace library
