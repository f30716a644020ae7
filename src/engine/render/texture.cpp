/*
 * Holds a picture as patches in `pending_` until `Upload` makes a graphics texture of it; later
 * writes mostly go straight there. Pages are renumbered in two ways. `Repage` changes the numbers
 * at once and leaves the copying to the next `Upload`. `RepageAside` only notes the wish, `Upload`
 * starts the copy beside the frame, and `TakeRepaged` swaps it in. Textures given up in between
 * wait in `retired_` and `abandoned_` for an `Upload`, which has the `Gpu` to hand them to.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include "engine/render/gpu.h"

namespace engine {
namespace {

// One count serves all textures, so two changes never get the same number, even in different
// textures. The first is 1.
uint64_t NextRevision() {
  static uint64_t last = 0;
  return ++last;
}

}  // namespace

Texture::Texture(Bitmap pixels) : size_(pixels.Size()), revision_(NextRevision()) {
  Write({}, std::move(pixels));
}

Texture::Texture(Vec2i size, int pages) : size_(size), pages_(pages), revision_(NextRevision()) {}

Texture::Texture(Vec2i size, int pages, Unfilled /*unused*/) : Texture(size, pages) {
  cleared_ = false;
}

Texture::Texture(Vec2i size, std::function<Bitmap()> source)
    : size_(size), source_(std::move(source)), revision_(NextRevision()) {}

Texture::~Texture() {
  AwaitSide();
}

void Texture::AwaitSide() const {
  if (aside_ && aside_->remade) aside_->remade->Await();
  for (const auto& remade : abandoned_) remade->Await();
}

bool Texture::IsUploaded() const {
  return uploaded_ && uploaded_->IsAlive();
}

void Texture::TakeFromSource() const {
  if (!source_) return;
  // The source is emptied before it is called, so it runs once and what it holds is freed
  // afterwards.
  Bitmap pixels = std::exchange(source_, nullptr)();
  size_ = pixels.Size();
  // Goes before the patches already waiting, so that these are written over it.
  pending_.insert(pending_.begin(), {{}, 0, std::move(pixels)});
}

void Texture::MarkChanged() const {
  revision_ = NextRevision();
}

void Texture::Write(Vec2i corner, Bitmap patch, int page) {
  if (patch.Empty()) return;
  MarkChanged();
  // While a `Repage` waits for its upload, `page` is a new number that the graphics texture does
  // not know yet, so the patch has to wait too.
  if (IsUploaded() && !kept_from_) {
    uploaded_->Write(corner, page, patch);
    // The copy aside may have been made before this write, so the patch is kept to be written
    // there again.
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
  Forget();
  size_ = pixels.Size();
  Write({}, std::move(pixels));
}

void Texture::Repage(int pages, std::vector<int> kept_from) {
  DropRepaged();
  // `kept_from` gives for each new page the old one it continues, and -1 for a page that continues
  // none.
  kept_from.resize(pages, -1);
  // Page numbers so far are those of the last `Repage`; the graphics side still has those of the one before.
  const auto earlier = [this](int page) {
    return page < 0 || page >= pages_ ? -1 : kept_from_ ? kept_from_->at(page) : page;
  };
  // Waiting patches carry the latest page numbers, so they are renumbered before `kept_from` is
  // turned into those of the graphics side. Patches of pages that are not kept are dropped.
  std::erase_if(pending_, [&](Patch& patch) {
    const auto now = std::ranges::find(kept_from, patch.page);
    patch.page = static_cast<int>(now - kept_from.begin());
    return now == kept_from.end();
  });
  // After a `Repage` with {2, 0}, one with {1} means the page that the graphics side still calls
  // 0, so {0} is stored.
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
  return aside_->remade ? aside_->remade->Done() : !IsUploaded();
}

bool Texture::AwaitRepaged() const {
  if (aside_ && aside_->remade) aside_->remade->Await();
  return RepagedAside();
}

// Needs a `RepageAside` that has not been dropped since. If no copy was started, or the uploaded
// texture is gone, the pages are renumbered the plain way.
void Texture::TakeRepaged() {
  Aside aside = std::move(*aside_);
  aside_.reset();
  if (!aside.remade || !IsUploaded()) return Repage(aside.pages, std::move(aside.kept_from));
  retired_.push_back(std::exchange(uploaded_, std::move(aside.remade->texture)));
  pages_ = aside.pages;
  MarkChanged();
  // Only the patches that `WriteAgainAside` has not already passed on are left here.
  WriteRenumbered(*uploaded_, aside.written, aside.kept_from);
}

void Texture::WriteRenumbered(GpuTexture& texture, const std::vector<Patch>& patches,
                              const std::vector<int>& kept_from) {
  for (const Patch& patch : patches) {
    // The place of the old page in `kept_from` is its new number: with {2, 0}, a patch for page 0
    // goes to page 1, and one for page 1 is dropped.
    const auto page = std::ranges::find(kept_from, patch.page);
    if (page != kept_from.end()) {
      texture.Write(patch.corner, static_cast<int>(page - kept_from.begin()), patch.pixels);
    }
  }
}

void Texture::DropRepaged() {
  if (aside_ && aside_->remade) abandoned_.push_back(std::move(aside_->remade));
  aside_.reset();
}

// Both textures must have been uploaded.
void Texture::CopyPage(const Texture& from, int from_page, int to_page) {
  MarkChanged();
  uploaded_->CopyPage(*from.uploaded_, from_page, to_page);
}

Bitmap Texture::Read(int page) const {
  if (before_use) before_use();
  TakeFromSource();
  Bitmap image = uploaded_ && uploaded_->IsAlive() ? uploaded_->Read(page) : Bitmap(size_);
  // Pasted over the image without leaving the queue, so the next `Upload` still writes them.
  for (const Patch& patch : pending_) {
    if (patch.page == page) image.Paste(patch.corner, patch.pixels);
  }
  return image;
}

void Texture::LetGo(std::function<Bitmap()> source) {
  Forget();
  // Set after `Forget`, which clears the source too.
  source_ = std::move(source);
}

void Texture::Forget() {
  // Comes first, because work on the side copies from the uploaded texture that is let go below.
  AwaitSide();
  aside_.reset();
  abandoned_.clear();
  source_ = nullptr;
  pending_.clear();
  kept_from_.reset();
  uploaded_.reset();
  pages_ = 1;
}

GpuTexture& Texture::Upload(Gpu& gpu) const {
  if (before_use) before_use();
  // The order matters. The source settles the size before a texture is created, pages are
  // renumbered before the patches that use the new numbers are written, and a copy aside starts
  // last so that it includes them.
  TakeFromSource();
  LetGoAside(gpu);
  if (!IsUploaded()) {
    // This copy was made from a texture that is gone, so it is started afresh below.
    if (aside_) aside_->remade.reset();
    uploaded_ = gpu.CreateTexture(size_, pages_, cleared_);
  } else if (kept_from_) {
    const std::shared_ptr<GpuTexture::Remade> remade = gpu.RepageAside(*uploaded_, pages_, *kept_from_);
    remade->Await();
    gpu.Retire(std::exchange(uploaded_, std::move(remade->texture)));
  }
  kept_from_.reset();
  for (const Patch& patch : pending_) uploaded_->Write(patch.corner, patch.page, patch.pixels);
  pending_.clear();
  if (aside_ && !aside_->remade) {
    // What has been written so far is in the pages copied.
    aside_->written.clear();
    aside_->remade = gpu.RepageAside(*uploaded_, aside_->pages, aside_->kept_from);
  }
  WriteAgainAside(gpu);
  return *uploaded_;
}

// On the side, after the copy, so that the frame that takes the pages has little or nothing to write again.
// Once the pages are ready, what is written waits for that frame.
void Texture::WriteAgainAside(Gpu& gpu) const {
  if (!aside_ || !aside_->remade || aside_->remade->Done() || aside_->written.empty()) return;
  // Moved out, so that each patch is passed on once, and shared with the job, which may run after
  // this call has returned.
  auto written = std::make_shared<std::vector<Patch>>(std::exchange(aside_->written, {}));
  gpu.WriteAside(aside_->remade, [written, kept_from = aside_->kept_from](GpuTexture& texture) {
    WriteRenumbered(texture, *written, kept_from);
  });
}

void Texture::LetGoAside(Gpu& gpu) const {
  for (auto& remade : std::exchange(abandoned_, {})) gpu.Abandon(std::move(remade));
  for (auto& texture : std::exchange(retired_, {})) gpu.Retire(std::move(texture));
}

}  // namespace engine
