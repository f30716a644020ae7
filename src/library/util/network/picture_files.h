#pragma once

// What the downloads share in handling pictures whose bytes and names come from a server.

#include "engine/render/bitmap.h"
#include "engine/render/packed_pixels.h"
#include "engine/render/sprite.h"
#include "library/library.h"

namespace library {

/// Throws "Cant load image " and `source` if the bytes are no picture.
Bitmap DecodePicture(std::string_view bytes, const std::string& source);
/// The same, if they do not even claim to be a picture that may be decoded; nothing is unpacked.
void RequirePicture(std::string_view bytes, const std::string& source);
SpritePtr ToTexture(Bitmap picture);
/// Unpacked only when first drawn, so that a picture that waits to be shown holds only its packed pixels.
SpritePtr ToTexture(PackedPixels picture);
/// Logs why a file cannot be read or decoded, and gives null.
SpritePtr ReadPictureOrLog(const std::string& path);

/// Whether a path holds no NUL and no ".." step, leaving aside the persistent folder's own.
bool IsConfinedPath(std::string_view path);

}  // namespace library
