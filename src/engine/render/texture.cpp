#include "engine/render/texture.h"

#include <utility>

#include "engine/render/gpu.h"

namespace engine {
namespace {

uint64_t NextRevision() {
  static uint64_t last = 0;
  return ++last;
}

}  // namespace

Texture::Texture(Bitmap pixels) : size_(pixels.Size()), revision_(NextRevision()) {
  Write({}, std::move(pixels));
}

Texture::Texture(Vec2i size, int pages) : size_(size), pages_(pages), revision_(NextRevision()) {}

Texture::Texture(Vec2i size, std::function<Bitmap()> source)
    : size_(size), source_(std::move(source)), revision_(NextRevision()) {}

Texture::~Texture() = default;

void Texture::TakeFromSource() const {
  if (source_) pending_.insert(pending_.begin(), {{}, 0, std::exchange(source_, nullptr)()});
}

void Texture::MarkChanged() const {
  revision_ = NextRevision();
}

void Texture::Write(Vec2i corner, Bitmap patch, int page) {
  if (patch.Empty()) return;
  MarkChanged();
  if (uploaded_ && uploaded_->IsAlive()) return uploaded_->Write(corner, page, patch);
  // A label that changes while nothing is drawn must not pile up its past.
  std::erase_if(pending_, [&](const Patch& old) {
    return old.page == page && old.corner == corner && old.pixels.Size() == patch.Size();
  });
  pending_.push_back({corner, page, std::move(patch)});
}

Bitmap Texture::Read() const {
  TakeFromSource();
  Bitmap image = uploaded_ && uploaded_->IsAlive() ? uploaded_->Read() : Bitmap(size_);
  for (const Patch& patch : pending_) {
    if (patch.page == 0) image.Paste(patch.corner, patch.pixels);
  }
  return image;
}

GpuTexture& Texture::Upload(Gpu& gpu) const {
  TakeFromSource();
  if (!uploaded_ || !uploaded_->IsAlive()) uploaded_ = gpu.CreateTexture(size_, pages_);
  for (const Patch& patch : pending_) uploaded_->Write(patch.corner, patch.page, patch.pixels);
  pending_.clear();
  return *uploaded_;
}

}  // namespace engine
