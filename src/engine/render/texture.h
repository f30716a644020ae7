#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gpu.h"

namespace engine {

/// Pixels that can be drawn from, and that a camera can draw into. A texture needs no GL until it is first
/// drawn; from then on its pixels live on the graphics side only.
class Texture {
 public:
  explicit Texture(Bitmap pixels);
  /// A clear texture. Only the atlas has several pages.
  explicit Texture(Vec2i size, int pages = 1);
  /// Tells that only what has been written is ever read, so that neither the texture nor the pages that it
  /// gains need be cleared first.
  struct Unfilled {};
  Texture(Vec2i size, int pages, Unfilled);
  /// Calls `source` only when the pixels are first needed. They may come at another size, which the texture
  /// then has: a sprite that shows the whole texture shows them at the same size and place.
  Texture(Vec2i size, std::function<Bitmap()> source);
  ~Texture();

  Vec2i Size() const { return size_; }
  /// Changes whenever the pixels may have changed, and no two textures share one.
  uint64_t Revision() const { return revision_; }
  /// Tells that something has been drawn into it.
  void MarkChanged() const;
  /// Tells that a draw list draws from it, as it does in every frame that shows it.
  void MarkListed() const { ++listings_; }
  /// How many times that has been told.
  uint64_t Listings() const { return listings_; }

  /// Replaces the pixels under `patch`, whose upper left corner goes to `corner`. It must lie inside.
  void Write(Vec2i corner, Bitmap patch, int page = 0);
  void Clear() { Write({}, Bitmap(size_)); }
  /// Takes `pixels` in place of all it holds, at their size. A sprite that shows the whole texture keeps its
  /// size and place, and shows them at the new resolution.
  void Replace(Bitmap pixels);
  /// Lets go of its pixels, on both sides, and takes them from `source` when they are next needed, as one
  /// made with it does: for pixels that can be made again, while nothing draws them.
  void LetGo(std::function<Bitmap()> source);
  /// Gives it `pages` pages, page i keeping what page `kept_from[i]` held; a page beyond `kept_from`, or of
  /// -1, starts clear unless the texture is unfilled. The graphics side copies the pages when the texture is
  /// next uploaded.
  void Repage(int pages, std::vector<int> kept_from);
  /// Starts making the pages of `Repage(pages, kept_from)` on the graphics side, off the frame. Until
  /// `TakeRepaged`, the pages stay as they are, and what is written into them is written into the new ones
  /// too.
  void RepageAside(int pages, std::vector<int> kept_from);
  /// Whether the pages of `RepageAside` are ready to be taken.
  bool RepagedAside() const;
  /// Until the pages of `RepageAside` are made, if they are being made. Whether they are ready.
  bool AwaitRepaged() const;
  /// From now on the pages are those of `RepageAside`. Only once they are ready.
  void TakeRepaged();
  /// Gives up the pages of `RepageAside`, without waiting for them.
  void DropRepaged();
  int Pages() const { return pages_; }
  /// Copies page `from_page` of `from`, which is as large, into page `to_page`, at once on the graphics side.
  /// Only where both are uploaded and no pages are being made aside.
  void CopyPage(const Texture& from, int from_page, int to_page);
  /// Whether it has a copy on the graphics side, and so could be copied from or into.
  bool IsUploaded() const;
  /// A page as it is now.
  Bitmap Read(int page = 0) const;
  std::shared_ptr<Texture> Copy() const { return std::make_shared<Texture>(Read()); }

  /// The graphics side's copy, brought up to date.
  GpuTexture& Upload(Gpu& gpu) const;

  /// Called before the pixels are read or uploaded, so that what is to be written by then can be.
  std::function<void()> before_use;

 private:
  struct Patch {
    Vec2i corner;
    int page;
    Bitmap pixels;
  };

  /// Of a `RepageAside`.
  struct Aside {
    int pages;
    std::vector<int> kept_from;
    std::shared_ptr<GpuTexture::Remade> remade;  ///< Once asked for.
    /// Since it was asked for, and not yet handed to the graphics side to be written again.
    std::vector<Patch> written;
  };

  void TakeFromSource() const;
  /// Lets go of all that it holds, on both sides, and keeps one page.
  void Forget();
  /// Writes `patches` into `texture`, each into the page that `kept_from` has its page go to.
  static void WriteRenumbered(GpuTexture& texture, const std::vector<Patch>& patches,
                              const std::vector<int>& kept_from);
  /// Has the graphics side write again what was written since the pages of `RepageAside` were asked for.
  void WriteAgainAside(Gpu& gpu) const;
  /// Hands the graphics side what is to be deleted without holding up a frame.
  void LetGoAside(Gpu& gpu) const;
  /// Until nothing on the graphics side reads the pages uploaded now.
  void AwaitSide() const;

  mutable Vec2i size_;
  int pages_ = 1;
  bool cleared_ = true;
  mutable std::function<Bitmap()> source_;
  mutable std::vector<Patch> pending_;
  /// Of a `Repage` that the graphics side has still to make.
  mutable std::optional<std::vector<int>> kept_from_;
  mutable std::unique_ptr<GpuTexture> uploaded_;
  mutable std::optional<Aside> aside_;
  /// Pages of `RepageAside` given up, and pages replaced, that are still to be handed to `LetGoAside`.
  mutable std::vector<std::shared_ptr<GpuTexture::Remade>> abandoned_;
  mutable std::vector<std::unique_ptr<GpuTexture>> retired_;
  mutable uint64_t revision_ = 0;
  mutable uint64_t listings_ = 0;
};

}  // namespace engine
