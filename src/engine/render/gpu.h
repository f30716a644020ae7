#pragma once

#include <memory>

#include "engine/render/bitmap.h"

struct __GLsync;  // what OpenGL calls a GLsync

namespace engine {

class DrawList;
class Repair;

/// A texture's storage on the graphics side. It may outlive its `Gpu`, and is then dead.
class GpuTexture {
 public:
  GpuTexture(Vec2i size, int pages, std::weak_ptr<void> owner);
  ~GpuTexture();
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  bool IsAlive() const { return !owner_.expired(); }
  void Write(Vec2i corner, int page, const Bitmap& pixels);
  /// Of the same size.
  void CopyPage(GpuTexture& from, int from_page, int to_page);
  Bitmap Read();

  void BindAsSource() const;
  void BindAsTarget(int page = 0);

 private:
  Vec2i size_;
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

  std::unique_ptr<GpuTexture> CreateTexture(Vec2i size, int pages);
  std::unique_ptr<WindowImage> CreateWindowImage(Vec2i size);

  /// Clears `target`, or without one the window, which is `size` pixels large, and draws `list` there. The
  /// picture is handed to the driver at once, and the next one waits until it has been drawn.
  void Draw(const DrawList& list, const Texture* target, Vec2i size, Color background);
  /// Like `Draw`, but clears and draws only within the regions of `repair`, and leaves the rest as it was.
  void Draw(const DrawList& list, const Repair& repair, const Texture* target, Vec2i size, Color background);
  /// The same into an image that stands in for the window.
  void Draw(const DrawList& list, const Repair& repair, const WindowImage& image, Color background);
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
  void HandOver();

  std::shared_ptr<void> life_ = std::make_shared<char>();
  unsigned program_ = 0, vertex_array_ = 0, buffers_[2] = {};
  int pixels_to_clip_ = 0;
  __GLsync* last_picture_ = nullptr;
};

}  // namespace engine
