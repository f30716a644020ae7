#include "engine/render/packed_pixels.h"

#include <zstd.h>

#include <stdexcept>

namespace engine {
namespace {

/// The quickest to pack: the pictures are drawn art with large flat areas, which pack well at any level.
constexpr int kLevel = 1;

}  // namespace

PackedPixels::PackedPixels(const Bitmap& pixels) : size_(pixels.Size()) {
  bytes_.resize(ZSTD_compressBound(pixels.ByteCount()));
  const size_t packed =
      ZSTD_compress(bytes_.data(), bytes_.size(), pixels.Data(), pixels.ByteCount(), kLevel);
  if (ZSTD_isError(packed))
    throw std::runtime_error(std::string("Cannot pack pixels: ") + ZSTD_getErrorName(packed));
  bytes_.resize(packed);
  bytes_.shrink_to_fit();
}

Bitmap PackedPixels::Unpacked() const {
  Bitmap pixels(size_);
  const size_t unpacked = ZSTD_decompress(pixels.Data(), pixels.ByteCount(), bytes_.data(), bytes_.size());
  if (unpacked != pixels.ByteCount()) throw std::logic_error("Packed pixels do not unpack to their size");
  return pixels;
}

}  // namespace engine
