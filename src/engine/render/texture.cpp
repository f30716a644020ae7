#include "engine/render/texture.h"

#include <algorithm>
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
  if (!source_) return;
  Bitmap pixels = std::exchange(source_, nullptr)();
  size_ = pixels.Size();
  pending_.insert(pending_.begin(), {{}, 0, std::move(pixels)});
}

void Texture::MarkChanged() const {
  revision_ = NextRevision();
}

void Texture::Write(Vec2i corner, Bitmap patch, int page) {
  if (patch.Empty()) return;
  MarkChanged();
  if (uploaded_ && uploaded_->IsAlive() && !kept_from_) return uploaded_->Write(corner, page, patch);
  // A label that changes while nothing is drawn must not pile up its past.
  std::erase_if(pending_, [&](const Patch& old) {
    return old.page == page && old.corner == corner && old.pixels.Size() == patch.Size();
  });
  pending_.push_back({corner, page, std::move(patch)});
}

void Texture::Replace(Bitmap pixels) {
  source_ = nullptr;
  pending_.clear();
  kept_from_.reset();
  uploaded_.reset();
  size_ = pixels.Size();
  pages_ = 1;
  Write({}, std::move(pixels));
}

void Texture::Repage(int pages, std::vector<int> kept_from) {
  kept_from.resize(pages, -1);
  // Page numbers so far are those of the last `Repage`; the graphics side still has those of the one before.
  const auto earlier = [this](int page) {
    return page < 0 || page >= pages_ ? -1 : kept_from_ ? kept_from_->at(page) : page;
  };
  std::erase_if(pending_, [&](Patch& patch) {
    const auto now = std::ranges::find(kept_from, patch.page);
    patch.page = static_cast<int>(now - kept_from.begin());
    return now == kept_from.end();
  });
  for (int& page : kept_from) page = earlier(page);
  kept_from_ = std::move(kept_from);
  pages_ = pages;
}

Bitmap Texture::Read() const {
  if (before_use) before_use();
  TakeFromSource();
  Bitmap image = uploaded_ && uploaded_->IsAlive() ? uploaded_->Read() : Bitmap(size_);
  for (const Patch& patch : pending_) {
    if (patch.page == 0) image.Paste(patch.corner, patch.pixels);
  }
  return image;
}

GpuTexture& Texture::Upload(Gpu& gpu) const {
  if (before_use) before_use();
  TakeFromSource();
  if (!uploaded_ || !uploaded_->IsAlive()) {
    uploaded_ = gpu.CreateTexture(size_, pages_);
  } else if (kept_from_) {
    std::unique_ptr<GpuTexture> repaged = gpu.CreateTexture(size_, pages_);
    for (int page = 0; page < pages_; ++page) {
      if ((*kept_from_)[page] >= 0) repaged->CopyPage(*uploaded_, (*kept_from_)[page], page);
    }
    uploaded_ = std::move(repaged);
  }
  kept_from_.reset();
  for (const Patch& patch : pending_) uploaded_->Write(patch.corner, patch.page, patch.pixels);
  pending_.clear();
  return *uploaded_;
}

}  // namespace engine
