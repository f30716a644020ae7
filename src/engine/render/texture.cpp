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

Texture::~Texture() {
  DropRepaged();
}

bool Texture::IsUploaded() const {
  return uploaded_ && uploaded_->IsAlive();
}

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
  if (IsUploaded() && !kept_from_) {
    uploaded_->Write(corner, page, patch);
    if (aside_) aside_->written.push_back({corner, page, std::move(patch)});
    return;
  }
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
  DropRepaged();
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

void Texture::RepageAside(int pages, std::vector<int> kept_from) {
  DropRepaged();
  kept_from.resize(pages, -1);
  aside_ = Aside{.pages = pages, .kept_from = std::move(kept_from)};
}

// Pages that have not been uploaded are made at once when they are taken. Those that have are made once
// the texture is next uploaded.
bool Texture::RepagedAside() const {
  if (!aside_) return false;
  return aside_->remade ? aside_->remade->done.load() : !IsUploaded();
}

bool Texture::AwaitRepaged() const {
  if (aside_ && aside_->remade) aside_->remade->Await();
  return RepagedAside();
}

void Texture::TakeRepaged() {
  Aside aside = std::move(*aside_);
  aside_.reset();
  if (!aside.remade || !IsUploaded()) return Repage(aside.pages, std::move(aside.kept_from));
  uploaded_ = std::move(aside.remade->texture);
  pages_ = aside.pages;
  MarkChanged();
  for (const Patch& patch : aside.written) {
    const auto page = std::ranges::find(aside.kept_from, patch.page);
    if (page != aside.kept_from.end()) {
      uploaded_->Write(patch.corner, static_cast<int>(page - aside.kept_from.begin()), patch.pixels);
    }
  }
}

// The side's work reads the pixels of the texture uploaded now, so it is awaited.
void Texture::DropRepaged() {
  if (aside_ && aside_->remade) aside_->remade->Await();
  aside_.reset();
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
  if (!IsUploaded()) {
    if (aside_) aside_->remade.reset();
    uploaded_ = gpu.CreateTexture(size_, pages_);
  } else if (kept_from_) {
    std::unique_ptr<GpuTexture::Remade> remade = gpu.RepageAside(*uploaded_, pages_, *kept_from_);
    remade->Await();
    uploaded_ = std::move(remade->texture);
  }
  kept_from_.reset();
  for (const Patch& patch : pending_) uploaded_->Write(patch.corner, patch.page, patch.pixels);
  pending_.clear();
  if (aside_ && !aside_->remade)
    aside_->remade = gpu.RepageAside(*uploaded_, aside_->pages, aside_->kept_from);
  return *uploaded_;
}

}  // namespace engine
