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

PictureFit FitFor(Vec2i size, Vec2i window) {
  return {KeptSize(size, window)};
}

}  // namespace

Vec2i KeptSize(Vec2i size, Vec2i window) {
  const double scale = std::max(double(window.x) / size.x, double(window.y) / size.y);
  if (!(scale < 1)) return size;
  // A hair below each whole number, so that a side that the scale meets exactly is not rounded up.
  const auto side = [scale](int length) { return static_cast<int>(std::ceil(length * scale - 1e-6)); };
  return glm::clamp(Vec2i(side(size.x), side(size.y)), Vec2i(1), size);
}

KeptPictures::KeptPictures() : window_(Screen::Size()) {
  Engine::At(Stage::Layout, [this] { FollowWindow(); });
}

SpritePtr KeptPictures::Load(const std::string& name) {
  Kept& kept = by_name_[name];
  if (SpritePtr picture = kept.sprite.lock()) return picture;
  std::string png = ReadPicture(name);
  const std::optional<Vec2i> size = Bitmap::SizeOf(png);
  if (!size) {
    by_name_.erase(name);
    return nullptr;
  }
  const PictureFit fit = FitFor(*size, window_);
  const Vec2i texture_size = fit.SizeFor(*size);
  auto undrawn = std::make_shared<Undrawn>(Undrawn{PictureDecoding::OfBytes(std::move(png), fit)});
  auto take = [undrawn, name, fit, texture_size] {
    if (!undrawn->decoding) undrawn->decoding = PictureDecoding::OfBytes(ReadPicture(name), fit);
    return undrawn->decoding->TakeNow().value_or(Bitmap(texture_size));
  };
  SpritePtr picture = std::make_shared<Sprite>(Sprite{
      .name = name, .size = *size, .texture = std::make_shared<Texture>(texture_size, std::move(take))});
  kept = {.sprite = picture, .size = *size, .undrawn = undrawn};
  return picture;
}

void KeptPictures::FollowWindow() {
  const Vec2i window = glm::max(window_, Screen::Size());
  const bool grown = window != window_;
  window_ = window;
  for (auto it = by_name_.begin(); it != by_name_.end();) {
    Kept& kept = it->second;
    const SpritePtr sprite = kept.sprite.lock();
    if (!sprite) {
      it = by_name_.erase(it);
      continue;
    }
    if (const auto undrawn = kept.undrawn.lock();
        undrawn && undrawn->decoding && undrawn->decoding->IsDone() && ++undrawn->frames_held > kFramesHeld) {
      undrawn->decoding.reset();
    }
    const PictureFit fit = FitFor(kept.size, window_);
    if (grown && glm::any(glm::greaterThan(fit.SizeFor(kept.size), sprite->texture->Size()))) {
      kept.larger = PictureDecoding::OfBytes(ReadPicture(it->first), fit);
    }
    if (kept.larger && kept.larger->IsDone()) {
      if (std::optional<Bitmap> pixels = kept.larger->Take()) sprite->texture->Replace(std::move(*pixels));
      kept.larger.reset();
    }
    ++it;
  }
}

}  // namespace engine
