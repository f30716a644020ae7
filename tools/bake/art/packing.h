#pragma once

#include <span>
#include <vector>

#include "engine/render/atlas_format.h"

namespace bake {

/// Every OpenGL ES 3 device has textures this large, and pages shrink by whole cells of `AtlasEntry::kGrid`.
inline constexpr int kLargestPage = 2040;
/// A sprite's cell fits on a page beside the white cell.
inline constexpr int kLargestSprite = kLargestPage - engine::kWhiteCell - 2 * engine::AtlasEntry::kGutter;

/// Gives each entry a page and a corner, with the entries of each group (`group_of[i]` for `entries[i]`) on
/// pages of their own, group after group, and none over a page's white cell. All pages have one size: the
/// one whose pages take the least memory where the most are held at once, by any of `held_together` (the
/// groups that one screen holds together), then the least in all, then the smallest. Fills in the groups'
/// pages, and returns a header with the pages' size and count.
engine::AtlasHeader Pack(std::span<engine::AtlasEntry> entries, std::span<const int> group_of,
                         std::span<engine::AtlasGroup> groups,
                         std::span<const std::vector<int>> held_together = {});

}  // namespace bake
