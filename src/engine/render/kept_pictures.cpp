/*
 * Keeps pictures decoded and packed at a size that suits the window, and hands them out as sprites
 * whose textures fetch pixels through a callback. Find makes a picture's entry and starts its
 * decoding, Load wraps the entry in a sprite, and Newest supplies the pixels when the texture
 * asks. FollowWindow runs at the Layout stage to collect finished decodings, start larger ones and
 * let unseen pixels go. Entries hold their sprite weakly, while the texture's callback holds the
 * entry, so neither keeps the other alive in a circle.
 */
#include "engine/render/kept_pictures.h"

#include <cmath>

#include "engine/data/resources.h"
#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

std::string ReadPicture(const std::string& name) {
  return Resources::ReadFile("pictures/" + name + ".png").value_or("");
}

}  // namespace

Vec2i KeptSize(Vec2i size, Vec2i window) {
  // The larger ratio makes the picture cover the window: 4000x2000 for a 1920x1080 window gives
  // max(0.48, 0.54), so 2160x1080 is kept.
  const double scale = std::max(double(window.x) / size.x, double(window.y) / size.y);
  if (!(scale < 1)) return size;
  // A hair below each whole number, so that a side that the scale meets exactly is not rounded up.
  const auto side = [scale](int length) { return static_cast<int>(std::ceil(length * scale - 1e-6)); };
  return glm::clamp(Vec2i(side(size.x), side(size.y)), Vec2i(1), size);
}

Bitmap KeptPictures::Kept::Newest() {
  // This must come before the look at unpacking, since taking newer pixels discards what was being
  // unpacked from the older ones.
  if (decoding) TakeDecoded(decoding->TakePackedNow());
  drawn = true;
  if (unpacking.valid()) return unpacking.get();
  return pixels ? pixels->Unpacked() : Bitmap(newest);
}

// What was being unpacked ahead is of the pixels before.
void KeptPictures::Kept::TakeDecoded(std::optional<PackedPixels> packed) {
  decoding.reset();
  if (!packed) return;
  pixels = std::move(packed);
  unpacking = {};
}

void KeptPictures::Kept::LetGoUnseen(const Sprite& sprite, const std::shared_ptr<Kept>& self) {
  const uint64_t now = sprite.texture->Listings();
  // An unchanged count of listings means that the texture was not listed since the last call; any
  // change starts the count again.
  frames_unseen = now == listings ? frames_unseen + 1 : 0;
  listings = now;
  if (!drawn || frames_unseen <= kFramesUnseen) return;
  sprite.texture->LetGo([self] { return self->Newest(); });
  drawn = false;
}

KeptPictures::KeptPictures() : window_(Screen::Size()) {
  Engine::At(Stage::Layout, [this] { FollowWindow(); });
}

SpritePtr KeptPictures::Load(const std::string& name) {
  const std::shared_ptr<Kept> kept = Find(name);
  if (!kept) return nullptr;
  if (SpritePtr picture = kept->sprite.lock()) return picture;
  kept->drawn = false;
  kept->frames_unseen = 0;
  auto texture = std::make_shared<Texture>(kept->newest, [kept] { return kept->Newest(); });
  SpritePtr picture =
      std::make_shared<Sprite>(Sprite{.name = name, .size = kept->size, .texture = std::move(texture)});
  kept->sprite = picture;
  return picture;
}

void KeptPictures::UnpackAhead(const Sprite& sprite) {
  const auto found = by_name_.find(sprite.name);
  if (found == by_name_.end()) return;
  Kept& kept = *found->second;
  // The name alone is not enough: another sprite may bear it, so the address must match too.
  if (kept.sprite.lock().get() != &sprite || kept.drawn || kept.decoding || !kept.pixels ||
      kept.unpacking.valid())
    return;
  kept.unpacking = std::async(std::launch::async, [packed = *kept.pixels] { return packed.Unpacked(); });
}

std::shared_ptr<KeptPictures::Kept> KeptPictures::Find(const std::string& name) {
  std::shared_ptr<Kept>& kept = by_name_[name];
  if (kept) return kept;
  std::string png = ReadPicture(name);
  const std::optional<Vec2i> size = Bitmap::SizeOf(png);
  if (!size) {
    by_name_.erase(name);
    return nullptr;
  }
  kept = std::make_shared<Kept>(Kept{.size = *size});
  Decode(*kept, std::move(png));
  return kept;
}

void KeptPictures::Decode(Kept& kept, std::string png) const {
  const PictureFit fit{KeptSize(kept.size, window_)};
  // Set before the decoding ends, so that Load can size a texture at once and FollowWindow does
  // not start the same decoding again next frame.
  kept.newest = fit.SizeFor(kept.size);
  kept.decoding = PictureDecoding::PackedOfBytes(std::move(png), fit);
}

void KeptPictures::FollowWindow() {
  // Taken per side and never shrinking: 1920x1080 followed by 1280x1440 counts as 1920x1440.
  const Vec2i window = glm::max(window_, Screen::Size());
  const bool grown = window != window_;
  window_ = window;
  for (auto& [name, kept] : by_name_) {
    if (kept->unpacking.valid() && kept->sprite.expired()) kept->unpacking = {};
    if (const SpritePtr sprite = kept->sprite.lock()) kept->LetGoUnseen(*sprite, kept);
    if (grown && glm::any(glm::greaterThan(KeptSize(kept->size, window_), kept->newest))) {
      Decode(*kept, ReadPicture(name));
    }
    if (!kept->decoding || !kept->decoding->IsDone()) continue;
    kept->TakeDecoded(kept->decoding->TakePacked());
    // A texture that has not taken its pixels yet takes the newest when it does.
    const SpritePtr sprite = kept->sprite.lock();
    // Only a texture that already took pixels of another size needs replacing.
    if (sprite && kept->drawn && kept->pixels && kept->pixels->Size() != sprite->texture->Size()) {
      sprite->texture->Replace(kept->pixels->Unpacked());
    }
  }
}

}  // namespace engine
