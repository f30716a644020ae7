#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/clip_mapping.h"
#include "engine/render/damage.h"
#include "engine/time/clock.h"

struct __GLsync;  // what OpenGL calls a GLsync

namespace engine {

class DrawList;
class SharedContext;
class SideContext;

/// A texture's storage on the graphics side. It may outlive its `Gpu`, and is then dead.
class GpuTexture {
 public:
  /// Clear.
  GpuTexture(Vec2i size, int pages, std::weak_ptr<void> owner);
  /// With its pixels undefined, and those of the pages that `Repaged` adds too.
  struct Unfilled {};
  GpuTexture(Vec2i size, int pages, std::weak_ptr<void> owner, Unfilled);
  ~GpuTexture();
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  /// A texture made on the side, ready once every job given for it there is done.
  struct Remade {
    std::unique_ptr<GpuTexture> texture;
    std::atomic<int> unfinished = 1;  ///< Jobs.
    bool Done() const { return unfinished.load() == 0; }
    void Await() const;
    /// Called by the side when a job is done.
    void Finish();
  };

  bool IsAlive() const { return !owner_.expired(); }
  void Write(Vec2i corner, int page, const Bitmap& pixels);
  /// Of the same size. It may be made in any context that shares this texture's.
  void CopyPage(const GpuTexture& from, int from_page, int to_page);
  /// A texture of `pages` pages, page i holding what page `kept_from[i]` holds here; one of -1 starts clear
  /// unless this texture was made unfilled.
  std::unique_ptr<GpuTexture> Repaged(int pages, std::span<const int> kept_from) const;
  /// Lets go what the current context keeps of this texture's, so that another context can use it alone.
  void LeaveContext();
  /// A further texture that shares this one's storage and keeps it while it lives, or 0 where the driver
  /// has no such views.
  unsigned ShareStorage() const;
  Bitmap Read(int page);

  void BindAsSource() const;
  void BindAsTarget(int page = 0);

 private:
  void ClearPages(int first, int end);

  Vec2i size_;
  int pages_;
  bool cleared_ = false;
  std::weak_ptr<void> owner_;
  unsigned name_ = 0, framebuffer_ = 0;
};

class Texture;

/// An image of the window's own format and row order, so that what is drawn there is what the window would
/// show to the level. It may outlive its `Gpu`, and is then dead.
class WindowImage {
 public:
  WindowImage(Vec2i size, std::weak_ptr<void> owner);
  ~WindowImage();
  WindowImage(const WindowImage&) = delete;
  WindowImage& operator=(const WindowImage&) = delete;

  Vec2i Size() const { return size_; }
  bool IsAlive() const { return !owner_.expired(); }
  void BindAsTarget() const;

 private:
  Vec2i size_;
  std::weak_ptr<void> owner_;
  unsigned framebuffer_ = 0, renderbuffer_ = 0;
};

/// Draws `DrawList`s with OpenGL ES 3. A context must be current for as long as it exists.
class Gpu {
 public:
  Gpu();
  ~Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  /// With its pixels undefined unless `cleared`.
  std::unique_ptr<GpuTexture> CreateTexture(Vec2i size, int pages, bool cleared = true);
  /// `from.Repaged(pages, kept_from)`, made on a thread of its own where the driver allows, so that a large
  /// texture is remade without holding up frames. `from` must stay until the result is done, or be given to
  /// `Retire`, and what is written into it from now on may not be in the result.
  std::shared_ptr<GpuTexture::Remade> RepageAside(const GpuTexture& from, int pages,
                                                  std::vector<int> kept_from);
  /// Has `write` write into the texture of `remade` after all asked of it so far, on the side if it is made
  /// there. It is done before the texture is ready.
  void WriteAside(const std::shared_ptr<GpuTexture::Remade>& remade, std::function<void(GpuTexture&)> write);
  /// Deletes the texture of `remade` once it is made, without waiting for it.
  void Abandon(std::shared_ptr<GpuTexture::Remade> remade);
  /// Deletes `texture` once what was asked of it on the side is done and the pictures drawn from it are
  /// finished, on the side where there is one: freeing a large texture's memory takes the software driver
  /// about 10 ms at 1080 rows, which the frame whose draw let go of it would otherwise wait for.
  void Retire(std::unique_ptr<GpuTexture> texture);
  std::unique_ptr<WindowImage> CreateWindowImage(Vec2i size);
  /// Once a frame: closes the side context once it has had nothing to do for `side_idle_frames` frames. It
  /// holds a few MiB and a thread, and opens again when next given work.
  void Tend();
  /// Whether the side context is open now.
  bool HoldsSide() const { return side_ != nullptr; }

  /// Long enough for a ride, the shrink after it and the next ride to find the side context open.
  static constexpr int kSideIdleFrames = 5 * Clocks::kFrameRate;
  int side_idle_frames = kSideIdleFrames;

  /// Clears `target`, or without one the window, which is `size` pixels large, and draws `list` there. The
  /// picture is handed to the driver at once, and the next one waits until it has been drawn.
  void Draw(const DrawList& list, const Texture* target, Vec2i size, Color background);
  /// Like `Draw`, but clears and draws only within the regions of `repair`, and leaves the rest as it was.
  void Draw(const DrawList& list, const Repair& repair, const Texture* target, Vec2i size, Color background);
  /// The same into an image that stands in for the window.
  void Draw(const DrawList& list, const Repair& repair, const WindowImage& image, Color background);
  /// Whether the driver can keep a backdrop for `Repair::Fills` and `Repair::Copies`: a 2D texture of BGRA
  /// pixels that can be drawn into, which a software driver copies one to one far faster than it draws.
  bool KeepsBackdrop();
  /// Lets go the backdrop's image, which the next fill makes again.
  void LetBackdropGo();
  /// Copies `image` whole onto the window, which is as large.
  void ShowOnWindow(const WindowImage& image);
  /// What `image`, or without one the window, which is `size` pixels large, holds now.
  Bitmap Read(const WindowImage* image, Vec2i size);
  void Finish();

 private:
  void AwaitLastPicture();
  /// Draws into the bound surface, whose rows run upwards if `up` is 1 and downwards if it is -1. Leaves out
  /// what is drawn from `target`.
  void DrawBound(const DrawList& list, const Repair& repair, const Texture* target, Vec2i size, float up,
                 Color background);
  void DrawRange(const Texture* texture, size_t first_index, size_t count);
  /// Streams the triangles of `repair`, and after them the quad that clears a region to `background`.
  void StreamRepair(const Repair& repair, Vec2i size, Color background);
  /// Clears the scissored region to `background`. A software driver clears part of a surface with shaders
  /// and an upload buffer of its own, which it then holds for good; drawing a quad of white pixels, tinted,
  /// gives the same pixels with the sprites' own shader.
  void ClearRegion(Color background);
  /// Clears and draws each of `regions` of `repair` within its scissor, or over a copy from the backdrop only
  /// the rest of its triangles.
  void DrawRegions(std::span<const Repair::Region> regions, const Repair& repair, const Texture* target,
                   Vec2i size, float up, Color background);
  /// Makes the backdrop's image, of undefined pixels, and binds it as the surface drawn into.
  void MakeBackdrop(Vec2i size);
  /// Draws the fills of `repair` into the backdrop, made as large as the screen if it is not, and binds
  /// again the surface bound before.
  void FillBackdrop(const Repair& repair, Vec2i size, Color background);
  /// Copies the backdrop into the regions drawn from it, mapped as the surface is, which is the screen.
  void CopyBackdrop(const Repair::Piece& copies);
  void HandOver();
  /// The side context, opened if it is closed, or none if the driver gives none.
  SideContext* Side();
  /// Has the side delete the textures that kept the storage of those retired.
  void DeleteOnSide(std::vector<unsigned> names);

  std::shared_ptr<void> life_ = std::make_shared<char>();
  /// What opening the side takes, found when it is first opened.
  std::unique_ptr<SharedContext> shared_;
  std::unique_ptr<SideContext> side_;  ///< Open while it has work, and for a while after.
  bool side_refused_ = false;          ///< The driver gave no second context.
  int side_idle_for_ = 0;              ///< Frames.
  /// Textures that keep the storage of those retired, so that the side is the last to let it go: those
  /// retired since the last picture was handed over, and those retired before it.
  std::vector<unsigned> keepers_, keepers_drawn_;
  unsigned program_ = 0, vertex_array_ = 0, buffers_[2] = {};
  ClipMapping clip_;
  __GLsync* last_picture_ = nullptr;
  /// The backdrop's image, as the screen is laid out, and what copies it.
  struct BackdropImage {
    unsigned texture = 0, framebuffer = 0;
    Vec2i size{};
  };
  BackdropImage backdrop_;
  unsigned copy_program_ = 0;
  /// The pixels that regions are cleared with. Not a power of two wide, as the atlas's pages are not, so that
  /// a software driver draws it with the same compiled shader as the sprites.
  static constexpr Vec2i kWhiteSize{3, 3};
  static constexpr Vec3 kWhiteTexel{0.5f, 0.5f, 0};
  std::unique_ptr<GpuTexture> white_;
  size_t clear_quad_index_ = 0;  ///< Where the clear quad's indices start.
  int keeps_backdrop_ = -1;      ///< Unknown until asked.
};

}  // namespace engine
