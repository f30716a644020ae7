/*
 * Bakes drawings into an atlas in two stages. BakeSprites turns one SVG into a part per sprite, an
 * entry followed by compressed pixels, and can do so for each drawing by itself. JoinAtlas then
 * takes the parts of all drawings with the game's documents, decides which group of pages each
 * sprite belongs to, has the cells packed, and writes one file. That file holds the header, the
 * entries, the groups, the names and the pixels, in that order; entries and groups point into the
 * last two by byte range.
 */
#include "tools/bake/art/atlas_step.h"

#include <zstd.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/render/atlas_format.h"
#include "tools/bake/art/coverage.h"
#include "tools/bake/art/packing.h"
#include "tools/bake/art/sprite_uses.h"
#include "tools/bake/art/svg_sprites.h"
#include "tools/bake/files.h"

namespace bake {

using namespace engine;

namespace {

// The buffer starts at zstd's upper bound for this input, so the result is sure to fit, and is
// then cut to the size really used.
std::string Compress(const Bitmap& image) {
  constexpr int kLevel = 3;
  std::string packed(ZSTD_compressBound(image.ByteCount()), 0);
  const size_t size = ZSTD_compress(packed.data(), packed.size(), image.Data(), image.ByteCount(), kLevel);
  if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
  packed.resize(size);
  return packed;
}

/// A part is the sprite's entry, not yet placed, and then the compressed pixels of its cell.
File ToPart(const PaintedSprite& painted) {
  const Sprite& sprite = painted.sprite;
  // Worked out before the entry because the holes are looked for within this same outline.
  const Outline outline = OutlineOf(painted.pixels);
  const AtlasEntry entry{.pixel_size = painted.pixels.Size(),
                         .size = sprite.size,
                         .pivot = sprite.pivot,
                         .border = sprite.border,
                         .art_per_unit = sprite.art_per_unit,
                         .outline = outline,
                         .holes = HolesOf(painted.pixels, outline),
                         .opaque = OpaqueBoxOf(painted.pixels)};
  File part{sprite.name};
  Put(part.bytes, entry);
  // The cell starts kGutter pixels before the picture's corner in both directions, so the stored
  // pixels include the gutter and match CellSize(), which the packing goes by.
  part.bytes += Compress(painted.pixels.Cropped(Vec2i(-AtlasEntry::kGutter), entry.CellSize()));
  return part;
}

// The offset is taken after appending: 4 bytes added to 10 give 14 - 4 = 10, where they begin.
// Offsets count from the start of `all`, not of the file, and are 32 bits wide.
ByteRange Append(std::string& all, std::string_view bytes) {
  all += bytes;
  return {static_cast<uint32_t>(all.size() - bytes.size()), static_cast<uint32_t>(bytes.size())};
}

/// Of the places held together, those with sprites of their own.
std::vector<std::vector<int>> GroupsHeldTogether(const SpritePlaces& places,
                                                 const std::map<std::string, int>& group_numbers) {
  std::vector<std::vector<int>> held_together;
  for (const std::set<std::string>& held : places.held_together) {
    std::vector<int>& groups = held_together.emplace_back();
    for (const std::string& place : held) {
      const auto found = group_numbers.find(place);
      // A place that has no group is left out, since there are no pages of it to hold. A set may
      // thus end up empty but keeps its position in the list.
      if (found != group_numbers.end()) groups.push_back(found->second);
    }
  }
  return held_together;
}

}  // namespace

std::vector<File> BakeSprites(const File& svg) {
  std::vector<File> parts;
  for (const PaintedSprite& sprite : PaintSprites(svg)) parts.push_back(ToPart(sprite));
  return parts;
}

// Throws if a sprite takes the plain colour's name or if two share a name. The views in by_name
// point into `parts`, which must outlive them. As the map is sorted, the order in which parts
// arrive does not affect the atlas.
std::vector<File> JoinAtlas(std::span<const File> parts, std::span<const File> documents) {
  std::map<std::string, std::string_view> by_name;
  for (const File& part : parts) {
    if (part.path.string() == kWhiteSprite) {
      throw std::runtime_error("content/art: no sprite may be called " + part.path.string() +
                               ", which names the plain colour");
    }
    if (!by_name.emplace(part.path, part.bytes).second) {
      throw std::runtime_error("content/art: two sprites are called " + part.path.string());
    }
  }

  std::vector<File> yaml;
  std::ranges::copy_if(documents, std::back_inserter(yaml),
                       [](const File& file) { return file.path.extension() == ".yaml"; });
  std::map<std::string, Vec2i> cells;
  // Take reads the entry off the front of the view it is given. Here that view is the loop's own
  // copy, so by_name still holds whole parts for the second pass below.
  for (auto [name, part] : by_name) cells.emplace(name, Take<AtlasEntry>(part).CellSize());
  const SpritePlaces places = PlaceSprites(yaml, cells);
  // The group of no place comes first.
  std::map<std::string, int> group_numbers{{"", 0}};
  for (const auto& [sprite, placed] : places.of_sprite) {
    // The zeros are placeholders. Numbers can be given only once all places are known, copies
    // included, because they follow the sorted order.
    group_numbers.emplace(placed.place, 0);
    for (const std::string& copy : placed.copies) group_numbers.emplace(copy, 0);
  }

  std::vector<AtlasEntry> entries;
  std::vector<int> group_of;
  std::vector<AtlasGroup> groups;
  std::string names, pixels;
  for (auto& [place, number] : group_numbers) {
    // A group's number is its index in `groups`: the places "", "a" and "b" become 0, 1 and 2.
    number = static_cast<int>(groups.size());
    groups.push_back({.name = Append(names, place)});
  }
  // A copy is another entry of the same name, right after the sprite, on its place's pages and with the same
  // pixels.
  for (auto [name, part] : by_name) {
    // This leaves just the compressed pixels in `part`, which is what gets appended two lines
    // below.
    AtlasEntry entry = Take<AtlasEntry>(part);
    entry.name = Append(names, name);
    entry.pixels = Append(pixels, part);
    const SpritePlace& placed = places.of_sprite.at(name);
    entries.push_back(entry);
    // Goes in step with `entries`: both grow together, so the same index means the same sprite or
    // copy.
    group_of.push_back(group_numbers.at(placed.place));
    for (const std::string& copy : placed.copies) {
      // The copy keeps the ranges of name and pixels, so it costs the file one more entry and no
      // more pixels.
      entries.push_back(entry);
      group_of.push_back(group_numbers.at(copy));
    }
  }
  // Must come before anything is written, since it places the entries and fills in the groups. It
  // also returns the header, so the counts are set afterwards.
  AtlasHeader header = Pack(entries, group_of, groups, GroupsHeldTogether(places, group_numbers));
  header.sprite_count = static_cast<uint32_t>(entries.size());
  header.name_bytes = static_cast<uint32_t>(names.size());
  header.group_count = static_cast<uint32_t>(groups.size());

  File atlas{kAtlasFile};
  Put(atlas.bytes, header);
  for (const AtlasEntry& entry : entries) Put(atlas.bytes, entry);
  for (const AtlasGroup& group : groups) Put(atlas.bytes, group);
  // The names go first, and name_bytes in the header tells where they end and the pixels begin.
  atlas.bytes += names + pixels;
  return {atlas};
}

}  // namespace bake
