#pragma once

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/render/atlas_format.h"

namespace engine {

/// Every baked sprite, on the pages of one texture, so that any mix of them is one batch. Only the index is
/// read at first; a sprite's pixels are read when it is first drawn.
class Atlas {
 public:
  /// Where a sprite's pixels are.
  struct Place {
    const Texture* texture;
    int page;
  };

  /// The app's own atlas.
  Atlas();
  /// Throws if the file cannot be read.
  explicit Atlas(const std::filesystem::path& file);

  /// None if there is no such sprite.
  SpritePtr Find(std::string_view name) const;
  const std::vector<SpritePtr>& Sprites() const { return sprites_; }
  const Sprite& White() const { return *white_; }

  /// Also sees to it that the pixels are there.
  Place Locate(const Sprite& sprite);
  /// Shrinks the pages to no more than a picture of this many pixels to a world unit can show. That saves
  /// memory, and skipping texels instead would make outlines ragged.
  void FitTo(float pixels_per_unit);
  /// Lets the pages go. They are filled again as sprites are drawn.
  void Unload() { pages_.reset(); }

 private:
  Vec2i Scaled(Vec2i baked) const { return baked / AtlasEntry::kGrid * quarters_; }
  void Load(size_t index);

  std::ifstream file_;
  AtlasHeader header_;
  std::streamoff pixels_start_ = 0;
  std::vector<AtlasEntry> entries_;
  std::vector<SpritePtr> sprites_;
  SpritePtr white_;
  std::shared_ptr<Texture> pages_;
  static constexpr int kNotLoaded = -1;
  /// The page of each sprite whose pixels are there. Apart from the entries, so that the look-up of a
  /// sprite drawn every frame stays in the cache.
  std::vector<int> loaded_pages_;
  int quarters_ = AtlasEntry::kGrid;  ///< How many pixels stand for `kGrid` baked ones.
};

}  // namespace engine
