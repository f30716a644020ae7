#include "library/util/network/picture_files.h"

#include "engine/base/parse.h"
#include "engine/platform/files.h"
#include "engine/render/picture_decoding.h"
#include "engine/render/texture.h"
#include "library/functional/log.h"

namespace library {

void RequirePicture(std::string_view bytes, const std::string& source) {
  // A small file can claim a size that takes seconds and gigabytes to unpack.
  const std::optional<Vec2i> size = Bitmap::SizeOf(bytes);
  const bool fits =
      size && size->x > 0 && size->y > 0 && int64_t{size->x} * size->y <= PictureDecoding::kMostPixels;
  if (!fits) throw std::runtime_error("Cant load image " + source);
}

Bitmap DecodePicture(std::string_view bytes, const std::string& source) {
  RequirePicture(bytes, source);
  std::optional<Bitmap> picture = Bitmap::Decode(bytes);
  if (!picture) throw std::runtime_error("Cant load image " + source);
  return *std::move(picture);
}

SpritePtr ToTexture(Bitmap picture) {
  return Sprite::Of(std::make_shared<Texture>(std::move(picture)));
}

SpritePtr ToTexture(PackedPixels picture) {
  const Vec2i size = picture.Size();
  auto packed = std::make_shared<const PackedPixels>(std::move(picture));
  return Sprite::Of(std::make_shared<Texture>(size, [packed] { return packed->Unpacked(); }));
}

SpritePtr ReadPictureOrLog(const std::string& path) {
  try {
    return ToTexture(DecodePicture(Files::Read(path), path));
  } catch (...) {
    Log::Exception(std::current_exception());
    return nullptr;
  }
}

bool IsConfinedPath(std::string_view path) {
  const std::string folder = Files::PersistentFolder();
  if (path.starts_with(folder)) path.remove_prefix(folder.size());
  return path.find('\0') == std::string_view::npos && std::ranges::count(Split(path, '/'), "..") == 0;
}

}  // namespace library
