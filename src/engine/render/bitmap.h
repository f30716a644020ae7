#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/scalar.h"
#include "engine/math/vector.h"

namespace engine {

/// A colour in eight bits a channel, with red, green and blue already multiplied by the opacity.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color color) {
    const float alpha = Clamp01(color.a);
    return {ToByte(Clamp01(color.r) * alpha), ToByte(Clamp01(color.g) * alpha),
            ToByte(Clamp01(color.b) * alpha), ToByte(alpha)};
  }
  /// From a word of Cairo's premultiplied ARGB format.
  static constexpr Pixel FromArgb(uint32_t argb) {
    return {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
  }
  Color ToColor() const;

  bool operator==(const Pixel&) const = default;

 private:
  static uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative here, so adding a half rounds.
    return channel > 0 ? static_cast<uint8_t>(std::min(channel, 1.f) * 255 + 0.5f) : 0;
  }
};

/// A picture in main memory, row by row from the top.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(Vec2i size, Pixel fill = {});

  /// Reads a PNG or JPEG file's bytes; nothing if they are neither.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  /// The size that such a file claims, without decoding it.
  static std::optional<Vec2i> SizeOf(std::string_view bytes);
  std::string EncodePng() const;
  /// Frees what decoding keeps for the calling thread. A thread of its own that decodes calls it as it ends.
  static void EndThread();

  Vec2i Size() const { return size_; }
  bool Empty() const { return pixels_.empty(); }
  Pixel& At(int x, int y) { return pixels_[static_cast<size_t>(y) * size_.x + x]; }
  Pixel At(int x, int y) const { return pixels_[static_cast<size_t>(y) * size_.x + x]; }
  Pixel* Data() { return pixels_.data(); }
  const Pixel* Data() const { return pixels_.data(); }
  size_t ByteCount() const { return pixels_.size() * sizeof(Pixel); }

  /// The part whose upper left corner is `corner`. Where it reaches beyond the picture, the edge repeats.
  Bitmap Cropped(Vec2i corner, Vec2i size) const;
  /// No larger than `size` in either direction: each pixel is the average of the area that it stands for.
  Bitmap Shrunk(Vec2i size) const;
  /// Replaces pixels with those of `patch`, as far as it lies inside.
  void Paste(Vec2i corner, const Bitmap& patch);

 private:
  Vec2i size_;
  std::vector<Pixel> pixels_;
};

}  // namespace engine
