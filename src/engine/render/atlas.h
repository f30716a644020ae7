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
  /// A small window draws from pages of half the size: skipping texels would make outlines ragged.
  void SetHalved(bool halved);
  /// Lets the pages go. They are filled again as sprites are drawn.
  void Unload() { pages_.reset(); }

 private:
  void Load(size_t index);

  std::ifstream file_;
  AtlasHeader header_;
  std::streamoff pixels_start_ = 0;
  std::vector<AtlasEntry> entries_;
  std::vector<SpritePtr> sprites_;
  SpritePtr white_;
  std::shared_ptr<Texture> pages_;
  std::vector<bool> loaded_;
  bool halved_ = false;
};

}  // namespace engine
