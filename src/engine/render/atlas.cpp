#include "engine/render/atlas.h"

#include <malloc.h>
#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/data/resources.h"
#include "engine/render/sprite_unpacking.h"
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

Atlas::~Atlas() = default;

Atlas::Atlas(const std::filesystem::path& file) : path_(file), file_(file, std::ios::binary) {
  ReadInto(file_, &header_, 1);
  entries_.resize(header_.sprite_count);
  ReadInto(file_, entries_.data(), entries_.size());
  std::vector<AtlasGroup> groups(header_.group_count);
  ReadInto(file_, groups.data(), groups.size());
  std::string names(header_.name_bytes, 0);
  ReadInto(file_, names.data(), names.size());
  pixels_start_ = file_.tellg();

  pages_.resize(header_.page_count);
  for (const AtlasGroup& baked : groups) {
    std::string name = names.substr(baked.name.offset, baked.name.size);
    const bool place = !name.empty() && name != kSharedGroup;
    groups_.push_back({.name = std::move(name),
                       .first_page = baked.first_page,
                       .page_count = baked.page_count,
                       .place = place});
    for (int page = baked.first_page; page < baked.first_page + baked.page_count; ++page) {
      pages_.at(page).group = static_cast<int>(groups_.size() - 1);
    }
  }
  const Vec2 page = header_.page_size;
  for (const AtlasEntry& entry : entries_) {
    if (entry.corner.x < kWhiteCell && entry.corner.y < kWhiteCell) {
      throw std::runtime_error("The sprite atlas puts a sprite over a page's white cell");
    }
    const Vec2 corner = entry.corner + AtlasEntry::kGutter;
    pages_.at(entry.page).sprites.push_back(static_cast<int>(sprites_.size()));
    sprites_.push_back(std::make_shared<Sprite>(
        Sprite{.name = names.substr(entry.name.offset, entry.name.size),
               .size = entry.size,
               .pivot = entry.pivot,
               .border = entry.border,
               .art_per_unit = entry.art_per_unit,
               .region = Rect::FromCorners(corner / page, (corner + Vec2(entry.pixel_size)) / page),
               .atlas_index = static_cast<int>(sprites_.size()),
               .outline = entry.outline,
               .holes = entry.holes,
               .opaque = entry.opaque}));
  }
  // A point, so that whatever part of it is drawn shows the cell's middle.
  const Vec2 middle = Vec2(kWhiteCell / 2.f) / page;
  white_ = std::make_shared<Sprite>(Sprite{.name = std::string(kWhiteSprite),
                                           .size = Vec2(100),
                                           .region = Rect::FromCorners(middle, middle),
                                           .opaque = {0, 0, 1, 1}});
  loaded_layers_.assign(entries_.size(), kNotLoaded);
  asked_.assign(entries_.size(), false);
  is_due_.assign(entries_.size(), false);
  unpacker_ = std::make_unique<SpriteUnpacker>(file, pixels_start_, entries_);
  for (const Group& group : groups_) {
    if (group.place) largest_group_ = std::max(largest_group_, group.page_count);
  }
}

SpritePtr Atlas::Find(std::string_view name) const {
  if (name == kWhiteSprite) return white_;
  const auto found = std::ranges::lower_bound(sprites_, name, {}, &Sprite::name);
  return found != sprites_.end() && (*found)->name == name ? *found : nullptr;
}

SpritePtr Atlas::Find(std::string_view name, int group) const {
  const auto named = std::ranges::equal_range(sprites_, name, {}, &Sprite::name);
  const auto found =
      std::ranges::find(named, group, [this](const SpritePtr& sprite) { return GroupOf(*sprite); });
  return found != named.end() ? *found : nullptr;
}

int Atlas::GroupOf(const Sprite& sprite) const {
  if (sprite.texture || sprite.atlas_index < 0) return -1;
  return pages_.at(entries_.at(sprite.atlas_index).page).group;
}

int Atlas::FindGroup(std::string_view name) const {
  const auto found = std::ranges::find(groups_, name, &Group::name);
  return found == groups_.end() ? -1 : static_cast<int>(found - groups_.begin());
}

// A place entered has left another, whose pages go once they have not been drawn for a while, as they do when
// a group is let go: the menu holds none of its own.
void Atlas::Hold(int group) {
  StartWanting(groups_.at(group));
  ++groups_.at(group).holds;
  sweep_at_ = frame_ + kFramesKept + 1;
}

void Atlas::LoadAhead(int group) {
  StartWanting(groups_.at(group));
  groups_.at(group).ahead = true;
}

void Atlas::StartWanting(Group& group) {
  if (!group.Wanted()) group.wanted_from = frame_;
}

void Atlas::LetGo(int group) {
  Group& held = groups_.at(group);
  held.holds = std::max(held.holds - 1, 0);
  sweep_at_ = frame_ + kFramesKept + 1;
}

Atlas::Place Atlas::Locate(const Sprite& sprite) {
  if (sprite.texture) return {sprite.texture.get(), 0};
  if (&sprite == white_.get()) return LocateWhite();
  Page& page = pages_[entries_[sprite.atlas_index].page];
  page.last_drawn = frame_;
  int& layer = loaded_layers_[sprite.atlas_index];
  if (layer == kNotLoaded) {
    if (page.layer == kNotLoaded) {
      Page* const alone = &page;
      Reserve({&alone, 1});
    }
    layer = page.layer;
    MarkDue(sprite.atlas_index);
  }
  return {page.apart ? page.apart.get() : texture_.get(), layer};
}

// Always the first layer, so that a plain colour's corners stay the same whatever is drawn before it.
Atlas::Place Atlas::LocateWhite(std::optional<Place> near) {
  if (near && HoldsPages(near->texture)) return {near->texture, 0};
  if (!texture_) MakeTexture();
  return {texture_.get(), 0};
}

bool Atlas::HoldsPages(const Texture* texture) const {
  return texture == texture_.get() ||
         std::ranges::any_of(pages_, [texture](const Page& page) { return page.apart.get() == texture; });
}

// One asked for ahead is unpacked next, rather than after all that was asked for before it.
void Atlas::MarkDue(int sprite) {
  ++waits_.drawn_unloaded;
  waits_.last_unloaded = sprite;
  const int group = pages_[entries_[sprite].page].group;
  // Asked for in the frame before this one's drawing, it could not have been loaded ahead yet.
  if (LoadsAhead(group) && !(groups_[group].Wanted() && groups_[group].wanted_from >= frame_ - 1)) {
    ++waits_.missed;
    waits_.last_missed = sprite;
  }
  due_.push_back(sprite);
  is_due_[sprite] = true;
  if (asked_[sprite]) {
    unpacker_->Hurry(sprite);
  } else if (bytes_asked_ < kBytesDue) {
    Ask(sprite, true);
  }
}

void Atlas::Ask(int sprite, bool urgent) {
  asked_[sprite] = true;
  bytes_asked_ += BytesOf(sprite, grid_pixels_);
  unpacker_->Ask(sprite, grid_pixels_, urgent);
}

void Atlas::WriteDue() {
  while (!due_.empty()) {
    // A few at a time, so that their pixels take little memory at once. One asked for at another size is
    // given up when it comes, and asked for again.
    for (const int sprite : due_) {
      if (bytes_asked_ >= kBytesDue) break;
      if (!asked_[sprite]) Ask(sprite, true);
    }
    const auto start = std::chrono::steady_clock::now();
    unpacker_->AwaitAny();
    waits_.waited += std::chrono::steady_clock::now() - start;
    WriteUnpacked(std::numeric_limits<int64_t>::max());
    std::erase_if(due_, [this](int sprite) { return !is_due_[sprite]; });
  }
}

void Atlas::Tend() {
  WriteDue();
  ++frame_;
  if (keeps_up_ && remake_) texture_->AwaitRepaged();
  TakeRemade();
  if (frame_ == sweep_at_) {
    LetGoUnused(Sweep::All);
  } else if (frame_ % kFramesKept == 0 && !AnyHeld()) {
    LetGoUnused(Sweep::OfNoPlace);
  }
  std::vector<Page*> wanted;
  for (Page& page : pages_) {
    if (page.layer == kNotLoaded && groups_[page.group].Wanted()) wanted.push_back(&page);
  }
  // Before the pages put apart, which are drawn meanwhile, so that loading ahead can go on.
  ReserveAhead(wanted);
  TakeInApart();
  if (shrinks_ && wanted.empty() && !remake_ && !AnyApart()) Shrink();
  WriteUnpacked(kBytesAheadPerFrame);
  for (int group = 0; group < static_cast<int>(groups_.size()); ++group) {
    if (groups_[group].ahead && IsLoaded(group)) groups_[group].ahead = false;
  }
  AskAhead();
  if (keeps_up_) unpacker_->Await();
}

// One thread hands the results over in the order asked for.
void Atlas::KeepUp() {
  if (std::exchange(keeps_up_, true)) return;
  unpacker_->Await();
  WriteUnpacked(std::numeric_limits<int64_t>::max());
  unpacker_ = std::make_unique<SpriteUnpacker>(path_, pixels_start_, entries_, 1);
}

void Atlas::AwaitAhead() {
  for (;;) {
    AskAhead();
    if (!unpacker_->Waiting()) return;
    unpacker_->Await();
    WriteUnpacked(std::numeric_limits<int64_t>::max());
  }
}

void Atlas::MakeTexture() {
  // Its pages are read only within the cells of sprites written, as are those of a page put apart.
  texture_ = std::make_shared<Texture>(Scaled(header_.page_size), 1, Texture::Unfilled{});
  texture_->before_use = [this] { WriteDue(); };
  free_layers_ = {0};
  Whiten(*texture_, 0);
}

// Sprites are written only within their cells, so the white cell stays as long as its layer.
void Atlas::Whiten(Texture& texture, int first) const {
  for (int layer = first; layer < texture.Pages(); ++layer) {
    texture.Write({}, Bitmap(Scaled(Vec2i(kWhiteCell)), Pixel::From(Color::White())), layer);
  }
}

void Atlas::Reserve(std::span<Page* const> pages) {
  if (pages.empty()) return;
  if (!texture_) MakeTexture();
  if (pages.size() > free_layers_.size()) TakeBackUnseen();
  if (pages.size() > free_layers_.size() && remake_ && remake_->grows) TakeRemade();
  // The texture growing on the side is not waited for, nor made again in the frame.
  if (pages.size() > free_layers_.size() && remake_ && remake_->grows) {
    for (Page* page : pages.subspan(free_layers_.size())) PutApart(*page);
    pages = pages.first(free_layers_.size());
  }
  int more = static_cast<int>(pages.size()) - static_cast<int>(free_layers_.size());
  if (more > 0) {
    // Within a place, with room for the largest group besides, so that a ride finds its floor's place free.
    // The places left give their layers back before long, so only what they leave short is added.
    if (AnyHeld()) more += std::max(largest_group_ - PagesOfPlacesLeft(), 0);
    // Remaking a texture on the graphics side would hold up the frame, and one not yet there is made as it
    // is first uploaded.
    if (texture_->IsUploaded()) {
      for (Page* page : pages.subspan(free_layers_.size())) PutApart(*page);
      pages = pages.first(free_layers_.size());
      GrowAside(more);
    } else {
      GrowAtOnce(more);
    }
  }
  for (Page* page : pages) {
    page->layer = free_layers_.back();
    free_layers_.pop_back();
  }
  ++layout_;
}

void Atlas::GrowAtOnce(int more) {
  DropRemake();
  const int before = texture_->Pages();
  std::vector<int> kept(before);
  std::iota(kept.begin(), kept.end(), 0);
  texture_->Repage(before + more, std::move(kept));
  Whiten(*texture_, before);
  for (int layer = before + more - 1; layer >= before; --layer) free_layers_.push_back(layer);
}

void Atlas::ReserveAhead(std::span<Page* const> pages) {
  if (pages.empty()) return;
  if (!texture_) MakeTexture();
  if (pages.size() > free_layers_.size()) TakeBackUnseen();
  const size_t now = std::min(pages.size(), free_layers_.size());
  Reserve(pages.first(now));
  if (now == pages.size()) return;
  GrowAside(static_cast<int>(pages.size() - now));
  // A texture not yet uploaded grows at once.
  if (!remake_) Reserve(pages.subspan(now));
}

void Atlas::GrowAside(int more) {
  if (remake_ && remake_->grows) return;
  DropRemake();
  std::vector<int> kept(texture_->Pages());
  std::iota(kept.begin(), kept.end(), 0);
  texture_->RepageAside(texture_->Pages() + more, kept);
  remake_ = Remake{.kept_from = std::move(kept), .grows = true};
  TakeRemade();
}

// Its sprites are drawn from the texture of its own until it is copied into the atlas texture. That is made
// in the frame, and so is not cleared: a sprite is drawn only once its cell, gutter and all, is written, and
// nothing reads outside the cells.
void Atlas::PutApart(Page& page) {
  page.apart = std::make_shared<Texture>(Scaled(header_.page_size), 1, Texture::Unfilled{});
  page.apart->before_use = [this] { WriteDue(); };
  Whiten(*page.apart, 0);
  page.layer = 0;
  ++layout_;
}

// A page is copied once it has been uploaded, and only while the texture is not being remade, which would
// not have the copy.
void Atlas::TakeInApart() {
  int left = 0;
  for (Page& page : pages_) {
    if (!page.apart) continue;
    if (free_layers_.empty() || remake_ || !page.apart->IsUploaded() || !texture_->IsUploaded()) {
      ++left;
      continue;
    }
    page.layer = free_layers_.back();
    free_layers_.pop_back();
    texture_->CopyPage(*std::exchange(page.apart, nullptr), 0, page.layer);
    for (const int sprite : page.sprites) {
      if (loaded_layers_[sprite] != kNotLoaded) loaded_layers_[sprite] = page.layer;
    }
    ++layout_;
  }
  if (left > 0 && !remake_) GrowAside(left);
}

void Atlas::Shrink() {
  shrinks_ = false;
  std::vector<int> kept_from;
  for (const Page& page : pages_) {
    if (page.layer != kNotLoaded) kept_from.push_back(page.layer);
  }
  const int pages = std::max<int>(static_cast<int>(kept_from.size()), 1);
  if (!texture_ || pages == texture_->Pages()) return;
  texture_->RepageAside(pages, kept_from);
  remake_ = Remake{.kept_from = std::move(kept_from), .layout = layout_};
}

void Atlas::TakeRemade() {
  if (!remake_ || !texture_->RepagedAside()) return;
  // Pages that have got or lost a layer since would not be where the remade texture has them.
  if (!remake_->grows && remake_->layout != layout_) return DropRemake();
  const int before = texture_->Pages();
  texture_->TakeRepaged();
  if (remake_->grows) {
    for (int layer = texture_->Pages() - 1; layer >= before; --layer) free_layers_.push_back(layer);
  } else {
    Renumber(remake_->kept_from);
  }
  // The layers that kept none have still to get their white cells.
  Whiten(*texture_, static_cast<int>(remake_->kept_from.size()));
  remake_.reset();
}

void Atlas::Renumber(const std::vector<int>& kept_from) {
  for (Page& page : pages_) {
    if (page.layer == kNotLoaded || page.apart) continue;
    page.layer = static_cast<int>(std::ranges::find(kept_from, page.layer) - kept_from.begin());
    for (const int sprite : page.sprites) {
      if (loaded_layers_[sprite] != kNotLoaded) loaded_layers_[sprite] = page.layer;
    }
  }
  free_layers_.clear();
  if (kept_from.empty()) free_layers_ = {0};
}

void Atlas::DropRemake() {
  if (!remake_) return;
  texture_->DropRepaged();
  if (!remake_->grows) shrinks_ = true;
  remake_.reset();
}

bool Atlas::AnyApart() const {
  return std::ranges::any_of(pages_, [](const Page& page) { return page.apart != nullptr; });
}

bool Atlas::LoadsAhead(int group) const {
  return IsPlace(group) || (group != kNoPlace && (!AnyHeld() || groups_[group].Wanted()));
}

bool Atlas::AnyHeld() const {
  return std::ranges::any_of(groups_, &Group::Held);
}

bool Atlas::OfPlaceLeft(const Page& page) const {
  return page.layer != kNotLoaded && groups_[page.group].place && !groups_[page.group].Wanted();
}

int Atlas::PagesOfPlacesLeft() const {
  return static_cast<int>(
      std::ranges::count_if(pages_, [this](const Page& page) { return OfPlaceLeft(page); }));
}

// Pages drawn in this frame or the last are left alone, so that what is on view is not loaded again.
void Atlas::TakeBackUnseen() {
  for (Page& page : pages_) {
    if (OfPlaceLeft(page) && frame_ - page.last_drawn > 1) Free(page);
  }
}

void Atlas::Free(Page& page) {
  const int layer = std::exchange(page.layer, kNotLoaded);
  if (!std::exchange(page.apart, nullptr)) free_layers_.push_back(layer);
  ++layout_;
  for (const int sprite : page.sprites) {
    loaded_layers_[sprite] = kNotLoaded;
    is_due_[sprite] = false;
  }
}

// The texture shrinks once nothing more is to be loaded, so that a place entered finds the layers of the one
// left free.
void Atlas::LetGoUnused(Sweep sweep) {
  const auto unused = [this, sweep](const Page& page) {
    return page.layer != kNotLoaded && !groups_[page.group].Wanted() &&
           frame_ - page.last_drawn > kFramesKept && (sweep == Sweep::All || !IsPlace(page.group));
  };
  // A place left that was on view until lately is looked at again once it may be due.
  for (const Page& page : pages_) {
    if (sweep == Sweep::All && OfPlaceLeft(page) && !unused(page))
      sweep_at_ = std::max(sweep_at_, page.last_drawn + kFramesKept + 1);
  }
  if (std::ranges::none_of(pages_, unused)) return;
  for (Page& page : pages_) {
    if (unused(page)) Free(page);
  }
  shrinks_ = true;
  // What the place left has freed would otherwise stay resident.
  malloc_trim(0);
}

void Atlas::LoadFirst(std::span<const Sprite* const> sprites) {
  first_.clear();
  for (const Sprite* sprite : sprites) {
    if (GroupOf(*sprite) >= 0) first_.push_back(sprite->atlas_index);
  }
}

// What is wanted first, then in the order of the pages, so that a place's first pages are whole first.
void Atlas::AskAhead() {
  std::erase_if(first_, [this](int sprite) { return loaded_layers_[sprite] != kNotLoaded; });
  for (const int sprite : first_) {
    if (!AskAheadFor(sprite)) return;
  }
  for (const Page& page : pages_) {
    if (page.layer == kNotLoaded || !groups_[page.group].Wanted()) continue;
    for (const int sprite : page.sprites) {
      if (!AskAheadFor(sprite)) return;
    }
  }
}

bool Atlas::AskAheadFor(int sprite) {
  if (bytes_asked_ >= kBytesAsked) return false;
  const Page& page = pages_[entries_[sprite].page];
  if (page.layer != kNotLoaded && groups_[page.group].Wanted() && loaded_layers_[sprite] == kNotLoaded &&
      !asked_[sprite]) {
    Ask(sprite, false);
  }
  return true;
}

// The pixels are the sprite's wherever its page lies now, and are wanted as long as the page has a layer,
// they have the size of the pages, and the sprite is either not loaded or drawn and still to be written.
void Atlas::WriteUnpacked(int64_t budget) {
  for (SpriteUnpacker::Unpacked& unpacked : unpacker_->Take(budget)) {
    const int sprite = unpacked.sprite;
    asked_[sprite] = false;
    bytes_asked_ -= BytesOf(sprite, unpacked.grid_pixels);
    const Page& page = pages_[entries_[sprite].page];
    if (unpacked.grid_pixels != grid_pixels_ || page.layer == kNotLoaded) continue;
    if (loaded_layers_[sprite] == kNotLoaded) {
      loaded_layers_[sprite] = page.layer;
    } else if (is_due_[sprite]) {
      is_due_[sprite] = false;
    } else {
      continue;
    }
    // Damaged pixels are reported as when the sprite is first drawn.
    if (unpacked.damaged) {
      Load(sprite);
      continue;
    }
    TextureOf(page).Write(Scaled(entries_[sprite].corner), std::move(unpacked.pixels), page.layer);
  }
}

int64_t Atlas::BytesOf(int sprite, int grid_pixels) const {
  const Vec2i size = entries_[sprite].CellSize() / AtlasEntry::kGrid * grid_pixels;
  return int64_t{size.x} * size.y * static_cast<int64_t>(sizeof(Pixel));
}

void Atlas::FitTo(float pixels_per_unit) {
  constexpr float kBakedPixelsPerUnit = 108;
  const int needed = CeilToInt(AtlasEntry::kGrid * pixels_per_unit / kBakedPixelsPerUnit);
  // Below a half, the gutter would be less than a pixel.
  const int grid_pixels = Clamp(needed, AtlasEntry::kGrid / 2, AtlasEntry::kGrid);
  if (std::exchange(grid_pixels_, grid_pixels) != grid_pixels) Unload();
}

void Atlas::Unload() {
  remake_.reset();
  shrinks_ = false;
  texture_.reset();
  free_layers_.clear();
  for (Page& page : pages_) {
    page.layer = kNotLoaded;
    page.apart.reset();
  }
  std::ranges::fill(loaded_layers_, kNotLoaded);
  due_.clear();
  is_due_.assign(is_due_.size(), false);
}

int Atlas::PagesHeld() const {
  return static_cast<int>(
      std::ranges::count_if(pages_, [](const Page& page) { return page.layer != kNotLoaded; }));
}

int Atlas::PagesHeld(int group) const {
  return static_cast<int>(std::ranges::count_if(
      pages_, [group](const Page& page) { return page.group == group && page.layer != kNotLoaded; }));
}

bool Atlas::IsLoaded(int group) const {
  const Group& held = groups_.at(group);
  for (int page = held.first_page; page < held.first_page + held.page_count; ++page) {
    for (const int sprite : pages_[page].sprites) {
      if (loaded_layers_[sprite] == kNotLoaded) return false;
    }
  }
  return true;
}

void Atlas::Load(size_t index) {
  const AtlasEntry& entry = entries_[index];
  std::optional<Bitmap> cell = UnpackSprite(file_, pixels_start_, entry, grid_pixels_);
  if (!cell) throw std::runtime_error("The pixels of sprite " + sprites_[index]->name + " are damaged");
  TextureOf(pages_[entry.page]).Write(Scaled(entry.corner), std::move(*cell), loaded_layers_[index]);
}

}  // namespace engine
