/*
 * Converts between PNG or JPEG bytes and the premultiplied pixels of a bitmap, by way of SDL
 * surfaces. Decoding tells the format from the stream, converts to RGBA and multiplies the opacity
 * in. Encoding divides it out again first, as PNG stores straight colours. Asking for the size
 * reads only header bytes and makes no surface.
 */
#include <SDL_image.h>

#include <memory>
#include <stdexcept>

#include "engine/render/bitmap.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* s) { SDL_FreeSurface(s); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* s) { SDL_FreeRW(s); })>;

/// A stream that appends what is written to `bytes`.
Stream WriterTo(std::string& bytes) {
  Stream stream(SDL_AllocRW());
  stream->hidden.unknown.data1 = &bytes;
  // SDL counts whole items here, not bytes, and takes a smaller result for a failed write. The
  // stream holds only the address of `bytes`, which must outlive it.
  stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  return stream;
}

int BigEndian(std::string_view bytes, size_t at, size_t length) {
  uint32_t number = 0;
  for (const uint8_t byte : bytes.substr(at, length)) number = number << 8 | byte;
  return static_cast<int>(number);
}

/// Walks the segments up to the one that starts the frame.
std::optional<Vec2i> JpegSize(std::string_view bytes) {
  // A segment's length counts its own two bytes but not the marker's, hence the 2 added: length 16
  // at offset 2 leads to 20. Nine bytes reach to the end of a frame's width, which follows its
  // height.
  for (size_t at = 2; at + 9 <= bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
    const int marker = BigEndian(bytes, at, 2);
    if (marker >= 0xFFC0 && marker <= 0xFFC2)
      return Vec2i(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    const bool is_table_or_note =
        marker == 0xFFC4 || marker == 0xFFDB || marker == 0xFFDD || (marker >= 0xFFE0 && marker < 0xFFFF);
    if (!is_table_or_note) break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Vec2i> Bitmap::SizeOf(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xD8")) return JpegSize(bytes);
  // The width and height end at byte 24.
  if (bytes.size() < 24 || !bytes.starts_with("\x89PNG") || bytes.substr(12, 4) != "IHDR")
    return std::nullopt;
  return Vec2i(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!stream) return std::nullopt;
  const Surface decoded(IMG_isPNG(stream.get())   ? IMG_LoadPNG_RW(stream.get())
                        : IMG_isJPG(stream.get()) ? IMG_LoadJPG_RW(stream.get())
                                                  : nullptr);
  const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!rgba) return std::nullopt;

  Bitmap image({rgba->w, rgba->h});
  for (int y = 0; y < rgba->h; ++y) {
    // Rows may be padded, so each starts by the pitch, not by four times the width.
    const uint8_t* in = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x, in += 4) {
      // Rounds to the nearest: 200 at opacity 128 becomes 25727 / 255 = 100.
      const auto premultiplied = [&](int channel) { return uint8_t((in[channel] * in[3] + 127) / 255); };
      image.At(x, y) = {premultiplied(0), premultiplied(1), premultiplied(2), in[3]};
    }
  }
  return image;
}

void Bitmap::EndThread() {
  SDL_TLSCleanup();
}

std::string Bitmap::EncodePng() const {
  std::vector<Pixel> straight = pixels_;
  for (Pixel& pixel : straight) {
    // Opacity 0 would divide by zero, and 255 changes nothing.
    if (pixel.a == 0 || pixel.a == 255) continue;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<uint8_t>(std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255));
    }
  }
  // The surface borrows the memory of `straight`, which must outlive it.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), size_.x, size_.y, 32, size_.x * 4,
                                                           SDL_PIXELFORMAT_RGBA32));
  std::string bytes;
  // The 0 leaves closing the stream to its own pointer.
  if (!surface || IMG_SavePNG_RW(surface.get(), WriterTo(bytes).get(), 0) != 0) {
    throw std::runtime_error(std::string("Cannot encode a PNG: ") + IMG_GetError());
  }
  return bytes;
}

}  // namespace engine
