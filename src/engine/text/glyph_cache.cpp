#include "engine/text/glyph_cache.h"

#include <utility>

#include "engine/base/app_wide.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// The first page is small, as most screens show few glyphs; each page that fills up gives way to one twice
/// as large, up to the largest.
constexpr int kFirstPageSide = 256;
constexpr int kLargestPageSide = 1024;
/// A page begun again has this many times the pixels of the glyphs held, so that they find room on its
/// shelves and it does not fill and grow at once, only to begin again small.
constexpr int kRoomPerGlyphPixel = 4;
constexpr int kFramesBetweenTidying = 50;
/// The frame being put together when a page begins, and the one before it, which damage compares it with.
constexpr int kFramesDrawingTheFullPage = 2;
constexpr float kStepsPerDoubling = 3;
constexpr float kSmallestEm = 10;
constexpr float kLargestEm = 256;
// Glyphs land between pixels; with a little more detail than the screen has, filtering does not blur them.
constexpr float kOversampling = 1.25f;

Bitmap InWhite(const GlyphPicture& picture) {
  Bitmap pixels(picture.size);
  std::ranges::transform(picture.coverage, pixels.Data(), [](uint8_t c) { return Pixel{c, c, c, c}; });
  return pixels;
}

}  // namespace

int GlyphCache::StepFor(float pixels_per_em) {
  return CeilToInt(std::log2(Clamp(pixels_per_em * kOversampling, kSmallestEm, kLargestEm)) *
                   kStepsPerDoubling);
}

const GlyphCache::Entry& GlyphCache::Find(GlyphId glyph, int step) {
  const std::pair key(glyph, step);
  const auto known = entries_.find(key);
  return (known != entries_.end() ? known : entries_.emplace(key, Add(glyph, step)).first)->second;
}

GlyphCache::Entry GlyphCache::Add(GlyphId glyph, int step) {
  const float em = std::exp2(step / kStepsPerDoubling);
  const GlyphPicture picture = AppWide<Fonts>().Rasterise(glyph, em);
  if (picture.coverage.empty() || std::max(picture.size.x, picture.size.y) > kLargestPageSide) return {};

  const Vec2 corner = Reserve(picture.size), size = picture.size;
  page_->Write(corner, InWhite(picture));
  const Vec2 page = page_->Size();
  const Rect region = Rect::FromCorners(corner / page, (corner + size) / page);
  const Vec2 lower_left = Vec2(picture.top_left) - Vec2(0, size.y);
  auto sprite = std::make_shared<Sprite>(Sprite{.size = size, .region = region, .texture = page_});
  made_.push_back(sprite);
  return {std::move(sprite), Rect::FromCorners(lower_left / em, (lower_left + size) / em)};
}

Vec2i GlyphCache::Reserve(Vec2i size) {
  if (cursor_.x + size.x > page_side_) cursor_ = {0, cursor_.y + std::exchange(shelf_height_, 0)};
  if (!page_ || cursor_.y + size.y > page_side_ || size.x > page_side_) {
    int side = page_ ? std::min(2 * page_side_, kLargestPageSide) : kFirstPageSide;
    while (side < std::max(size.x, size.y)) side *= 2;
    BeginPage(side);
  }
  shelf_height_ = std::max(shelf_height_, size.y);
  return std::exchange(cursor_, cursor_ + Vec2i(size.x, 0));
}

void GlyphCache::BeginPage(int side) {
  page_side_ = side;
  full_page_ = std::exchange(page_, std::make_shared<Texture>(Vec2i(side)));
  full_page_frame_ = frames_;
  entries_.clear();
  cursor_ = {};
  shelf_height_ = 0;
}

void GlyphCache::Tidy() {
  // From now on only the labels that still show it hold the page before.
  if (++frames_ - full_page_frame_ > kFramesDrawingTheFullPage) full_page_.reset();
  if (frames_ % kFramesBetweenTidying != 0 || page_side_ <= kFirstPageSide) return;
  const int side = SideInUse();
  if (side >= page_side_) return;
  BeginPage(side);
  ++generation_;
}

// Those of this page are held by the cache too, and those of pages before only by labels.
int GlyphCache::SideInUse() {
  std::erase_if(made_, [](const std::weak_ptr<const Sprite>& sprite) { return sprite.expired(); });
  double pixels = 0;
  for (const std::weak_ptr<const Sprite>& made : made_) {
    const std::shared_ptr<const Sprite> sprite = made.lock();
    if (sprite.use_count() > (sprite->texture == page_ ? 2 : 1)) pixels += sprite->size.x * sprite->size.y;
  }
  int side = kFirstPageSide;
  while (side < kLargestPageSide && static_cast<double>(side) * side < kRoomPerGlyphPixel * pixels) side *= 2;
  return side;
}

}  // namespace engine
