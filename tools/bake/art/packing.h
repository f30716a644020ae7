#pragma once

#include <span>

#include "engine/render/atlas_format.h"

namespace bake {

/// Every OpenGL ES 3 device has textures this large.
inline constexpr int kLargestPage = 2048;
inline constexpr int kLargestSprite = kLargestPage - 2 * engine::AtlasEntry::kGutter;

/// Gives each entry a page and a corner, on pages that take as little memory as it can find. Returns a header
/// with the pages' size and count.
engine::AtlasHeader Pack(std::span<engine::AtlasEntry> entries);

}  // namespace bake
