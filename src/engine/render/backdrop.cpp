#include "engine/render/backdrop.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Whether `test(i)` holds for each tile of `tiles`, i being its place in a row-by-row list.
template <class Test>
bool AllOf(Backdrop::Tiles tiles, int row_length, const Test& test) {
  for (int y = tiles.y0; y < tiles.y1; ++y) {
    for (int x = tiles.x0; x < tiles.x1; ++x) {
      if (!test(static_cast<size_t>(y * row_length + x))) return false;
    }
  }
  return true;
}

/// Sets `keys` over `tiles` to those of `wanted`.
void Copy(Backdrop::Tiles tiles, int row_length, const std::vector<uint64_t>& wanted,
          std::vector<uint64_t>& keys) {
  for (int y = tiles.y0; y < tiles.y1; ++y) {
    const auto row = static_cast<size_t>(y * row_length);
    std::copy(wanted.begin() + static_cast<ptrdiff_t>(row + tiles.x0),
              wanted.begin() + static_cast<ptrdiff_t>(row + tiles.x1),
              keys.begin() + static_cast<ptrdiff_t>(row + tiles.x0));
  }
}

}  // namespace

// A screen that comes into view is weighed from nothing, so the image is not made for a screen that is
// hardly worth it; one that was worth it is let go once it is not. An image of the old size is let go too.
bool Backdrop::Begin(Vec2i size, Vec2i tiles, float still_layers) {
  if (size != size_) {
    lets_go_ = lets_go_ || holds_any_;
    size_ = size;
    tiles_ = tiles;
    Forget();
  }
  fill_left_ = static_cast<int>(kTilesFilledPerPicture * static_cast<float>(tiles.x * tiles.y));
  whole_pictures_ = 0;
  worth_ += (still_layers - worth_) / kPicturesWeighed;
  if (Fits(size) && worth_ >= (holds_any_ ? kKeptShare * least_worth : least_worth)) return true;
  if (holds_any_) {
    Forget();
    lets_go_ = true;
  }
  return false;
}

bool Backdrop::Fits(Vec2i size) {
  return int64_t{size.x} * size.y * 4 <= kMostBytes;
}

bool Backdrop::LetsGo() {
  return std::exchange(lets_go_, false);
}

void Backdrop::Forget() {
  held_.assign(static_cast<size_t>(tiles_.x * tiles_.y), 0);
  last_wanted_.assign(held_.size(), 0);
  holds_any_ = false;
}

bool Backdrop::Holds(Tiles tiles, const std::vector<uint64_t>& wanted) const {
  return AllOf(tiles, tiles_.x, [&](size_t i) { return held_[i] == wanted[i]; });
}

bool Backdrop::WantedBefore(Tiles tiles, const std::vector<uint64_t>& wanted) const {
  return AllOf(tiles, tiles_.x, [&](size_t i) { return last_wanted_[i] == wanted[i]; });
}

// What is still changing under a region is not filled, as it would only be filled again.
Backdrop::Use Backdrop::Choose(Tiles tiles, const std::vector<uint64_t>& wanted) {
  Use use = Use::kDrawn;
  const int area = (tiles.x1 - tiles.x0) * (tiles.y1 - tiles.y0);
  if (Holds(tiles, wanted)) {
    use = Use::kCopied;
  } else if (area <= fill_left_ && WantedBefore(tiles, wanted)) {
    fill_left_ -= area;
    holds_any_ = true;
    Copy(tiles, tiles_.x, wanted, held_);
    use = Use::kFilledAndCopied;
  }
  Copy(tiles, tiles_.x, wanted, last_wanted_);
  return use;
}

bool Backdrop::NoteWholePicture() {
  if (++whole_pictures_ < kWholePicturesToLetGo) return false;
  worth_ = 0;
  if (!holds_any_) return false;
  Forget();
  return true;
}

}  // namespace engine
