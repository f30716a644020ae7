#pragma once

#include <string>

#include "engine/render/bitmap.h"

namespace engine {

/// A picture's pixels packed small, for a picture that is held long before it is drawn, or again and again:
/// a screenful of poster packs to a few hundred KiB, and unpacks in a few milliseconds, a tenth of the time
/// that decoding and shrinking its file takes.
class PackedPixels {
 public:
  explicit PackedPixels(const Bitmap& pixels);

  Vec2i Size() const { return size_; }
  size_t ByteCount() const { return bytes_.size(); }
  Bitmap Unpacked() const;

 private:
  Vec2i size_;
  std::string bytes_;
};

}  // namespace engine
