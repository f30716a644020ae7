#pragma once

#include <span>

#include "engine/render/atlas_format.h"

namespace bake {

/// Every OpenGL ES 3 device has textures this large, and pages shrink by whole cells of `AtlasEntry::kGrid`.
inline constexpr int kLargestPage = 2040;
/// A sprite's cell fits on a page beside the white cell.
inline constexpr int kLargestSprite = kLargestPage - engine::kWhiteCell - 2 * engine::AtlasEntry::kGutter;

/// Gives each entry a page and a corner, on pages that take as little memory as it can find, with the entries
/// of each group (`group_of[i]` for `entries[i]`) on pages of their own, group after group, and none over a
/// page's white cell. Fills in the
/// groups' pages, and returns a header with the pages' size and count.
engine::AtlasHeader Pack(std::span<engine::AtlasEntry> entries, std::span<const int> group_of,
                         std::span<engine::AtlasGroup> groups);

}  // namespace bake
