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
    pages_ = std::make_shared<Texture>(header_.page_size / (halved_ ? 2 : 1), header_.page_count);
    loaded_.assign(entries_.size(), false);
  }
  const AtlasEntry& entry = entries_.at(sprite.atlas_index);
  if (!loaded_[sprite.atlas_index]) Load(sprite.atlas_index);
  return {pages_.get(), entry.page};
}

void Atlas::SetHalved(bool halved) {
  if (std::exchange(halved_, halved) != halved) Unload();
}

void Atlas::Load(size_t index) {
  loaded_[index] = true;
  const AtlasEntry& entry = entries_[index];
  std::string packed(entry.pixels.size, 0);
  file_.seekg(pixels_start_ + entry.pixels.offset);
  ReadInto(file_, packed.data(), packed.size());

  Bitmap cell(entry.CellSize());
  if (ZSTD_decompress(cell.Data(), cell.ByteCount(), packed.data(), packed.size()) != cell.ByteCount()) {
    throw std::runtime_error("The pixels of sprite " + sprites_[index]->name + " are damaged");
  }
  pages_->Write(entry.corner / (halved_ ? 2 : 1), halved_ ? cell.Halved() : std::move(cell), entry.page);
}

}  // namespace engine
