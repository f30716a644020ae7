#pragma once

// The baked atlas file: an `AtlasHeader`, an `AtlasEntry` for each sprite in the order of their names, an
// `AtlasGroup` for each group of pages, and then the names (of the sprites and the groups) and the sprites'
// pixels, each sprite compressed on its own. A shared sprite that a floor shows may also have a copy on the
// floor's pages: an entry of the same name and pixels right after the sprite's own.

#include <cstdint>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

inline constexpr std::string_view kAtlasFile = "art.atlas";
/// The sprite that plain colours are drawn with: the white cell that every page holds, so that a plain colour
/// shares a batch with the sprites around it, and no page is held for it alone.
inline constexpr std::string_view kWhiteSprite = "white";

struct AtlasHeader {
  Vec2i page_size;
  int32_t page_count = 0;
  uint32_t sprite_count = 0;
  uint32_t name_bytes = 0;
  uint32_t group_count = 0;
};

/// A run of bytes within the names or within the pixels.
struct ByteRange {
  uint32_t offset = 0, size = 0;
};

/// The pages of the sprites of one place: a scene or a floor, as docs/content.md tells. The first group,
/// with no name, holds the sprites of no one place.
struct AtlasGroup {
  ByteRange name;
  int32_t first_page = 0, page_count = 0;
};

struct AtlasEntry {
  /// The sprite's edge is repeated this far around it, so that filtering never reaches a neighbour.
  static constexpr int kGutter = 2;
  /// Cells lie on a grid of this many pixels, so that a page can be shrunk by twelfths (to a half, two
  /// thirds, three quarters and the steps between) and every cell keeps whole pixels.
  static constexpr int kGrid = 12;

  ByteRange name, pixels;
  int32_t page = 0;
  Vec2i corner;      ///< Of its cell on the page; a multiple of `kGrid`.
  Vec2i pixel_size;  ///< Without the gutter.
  Vec2 size, pivot;
  Border border;
  float art_per_unit = 0;
  Outline outline;
  Holes holes;
  Rect opaque;

  Vec2i CellSize() const { return (pixel_size + 2 * kGutter + kGrid - 1) / kGrid * kGrid; }
};

/// Every page holds a white cell this wide and high at its upper left corner, where no sprite's cell lies.
/// Plain colours are drawn from its middle, which stays three pixels or more from its edges at every size
/// that a page is shrunk to, further than linear filtering reaches.
inline constexpr int kWhiteCell = AtlasEntry::kGrid;

}  // namespace engine
