#include "engine/render/atlas.h"

#include <zstd.h>

#include <algorithm>
#include <utility>

#include "engine/data/resources.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

template <class T>
void ReadInto(std::istream& file, T* items, size_t count) {
  file.read(reinterpret_cast<char*>(items), static_cast<std::streamsize>(count * sizeof(T)));
  if (!file) throw std::runtime_error("The sprite atlas is missing or cut short");
}

/// At a half or three quarters of the size, each new pixel covers parts of two old ones on each axis.
Bitmap Shrunk(const Bitmap& large, Vec2i size) {
  constexpr int kWhole = AtlasEntry::kGrid;
  const int quarters = size.x * kWhole / large.Size().x;
  // The first old pixel under a new one, and how many of its `kWhole` parts that one fills.
  const auto cover = [quarters](int at) {
    return std::pair(at * kWhole / quarters, quarters - at * kWhole % quarters);
  };
  Bitmap small(size);
  for (int y = 0; y < size.y; ++y) {
    const auto [row, upper] = cover(y);
    for (int x = 0; x < size.x; ++x) {
      const auto [column, left] = cover(x);
      const Pixel *above = large.Data() + row * large.Size().x + column, *below = above + large.Size().x;
      const auto mean = [&](uint8_t Pixel::*channel) {
        const auto across = [&](const Pixel* pair) {
          return pair[0].*channel * left + pair[1].*channel * (kWhole - left);
        };
        return uint8_t((across(above) * upper + across(below) * (kWhole - upper) + kWhole * kWhole / 2) /
                       (kWhole * kWhole));
      };
      small.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return small;
}

}  // namespace

Atlas::Atlas() : Atlas(Resources::Locate(kAtlasFile).value_or("")) {}

Atlas::Atlas(const std::filesystem::path& file) : file_(file, std::ios::binary) {
  ReadInto(file_, &header_, 1);
  entries_.resize(header_.sprite_count);
  ReadInto(file_, entries_.data(), entries_.size());
  std::string names(header_.name_bytes, 0);
  ReadInto(file_, names.data(), names.size());
  pixels_start_ = file_.tellg();

  const Vec2 page = header_.page_size;
  for (const AtlasEntry& entry : entries_) {
    const Vec2 corner = entry.corner + AtlasEntry::kGutter;
    sprites_.push_back(std::make_shared<Sprite>(
        Sprite{.name = names.substr(entry.name.offset, entry.name.size),
               .size = entry.size,
               .pivot = entry.pivot,
               .border = entry.border,
               .art_per_unit = entry.art_per_unit,
               .region = Rect::FromCorners(corner / page, (corner + Vec2(entry.pixel_size)) / page),
               .atlas_index = static_cast<int>(sprites_.size())}));
  }
  white_ = Find(kWhiteSprite);
}

SpritePtr Atlas::Find(std::string_view name) const {
  const auto found = std::ranges::lower_bound(sprites_, name, {}, &Sprite::name);
  return found != sprites_.end() && (*found)->name == name ? *found : nullptr;
}

Atlas::Place Atlas::Locate(const Sprite& sprite) {
  if (sprite.texture) return {sprite.texture.get(), 0};
  if (!pages_) {
    pages_ = std::make_shared<Texture>(Scaled(header_.page_size), header_.page_count);
    loaded_pages_.assign(entries_.size(), kNotLoaded);
  }
  int& page = loaded_pages_.at(sprite.atlas_index);
  if (page == kNotLoaded) {
    // Marked first, so that pixels that cannot be read are reported once.
    page = entries_[sprite.atlas_index].page;
    Load(sprite.atlas_index);
  }
  return {pages_.get(), page};
}

void Atlas::FitTo(float pixels_per_unit) {
  constexpr float kBakedPixelsPerUnit = 108;
  const int needed = CeilToInt(AtlasEntry::kGrid * pixels_per_unit / kBakedPixelsPerUnit);
  // Below a half, the gutter would be less than a pixel.
  const int quarters = Clamp(needed, AtlasEntry::kGrid / 2, AtlasEntry::kGrid);
  if (std::exchange(quarters_, quarters) != quarters) Unload();
}

void Atlas::Load(size_t index) {
  const AtlasEntry& entry = entries_[index];
  std::string packed(entry.pixels.size, 0);
  file_.seekg(pixels_start_ + entry.pixels.offset);
  ReadInto(file_, packed.data(), packed.size());

  Bitmap cell(entry.CellSize());
  if (ZSTD_decompress(cell.Data(), cell.ByteCount(), packed.data(), packed.size()) != cell.ByteCount()) {
    throw std::runtime_error("The pixels of sprite " + sprites_[index]->name + " are damaged");
  }
  if (quarters_ < AtlasEntry::kGrid) cell = Shrunk(cell, Scaled(cell.Size()));
  pages_->Write(Scaled(entry.corner), std::move(cell), entry.page);
}

}  // namespace engine
