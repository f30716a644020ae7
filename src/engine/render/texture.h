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
  /// Calls `source` only when the pixels are first needed. They may come at another size, which the texture
  /// then has: a sprite that shows the whole texture shows them at the same size and place.
  Texture(Vec2i size, std::function<Bitmap()> source);
  ~Texture();

  Vec2i Size() const { return size_; }
  /// Changes whenever the pixels may have changed, and no two textures share one.
  uint64_t Revision() const { return revision_; }
  /// Tells that something has been drawn into it.
  void MarkChanged() const;

  /// Replaces the pixels under `patch`, whose upper left corner goes to `corner`. It must lie inside.
  void Write(Vec2i corner, Bitmap patch, int page = 0);
  void Clear() { Write({}, Bitmap(size_)); }
  /// Takes `pixels` in place of all it holds, at their size. A sprite that shows the whole texture keeps its
  /// size and place, and shows them at the new resolution.
  void Replace(Bitmap pixels);
  /// Gives it `pages` pages, page i keeping what page `kept_from[i]` held; a page beyond `kept_from`, or of
  /// -1, starts clear. The graphics side copies the pages when the texture is next uploaded.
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
  /// Gives up the pages of `RepageAside`.
  void DropRepaged();
  int Pages() const { return pages_; }
  /// The first page as it is now.
  Bitmap Read() const;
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
    std::unique_ptr<GpuTexture::Remade> remade;  ///< Once asked for.
    std::vector<Patch> written;                  ///< Since it was asked for.
  };

  void TakeFromSource() const;
  bool IsUploaded() const;

  mutable Vec2i size_;
  int pages_ = 1;
  mutable std::function<Bitmap()> source_;
  mutable std::vector<Patch> pending_;
  /// Of a `Repage` that the graphics side has still to make.
  mutable std::optional<std::vector<int>> kept_from_;
  mutable std::unique_ptr<GpuTexture> uploaded_;
  mutable std::optional<Aside> aside_;
  mutable uint64_t revision_ = 0;
};

}  // namespace engine
