#pragma once

#include <memory>

#include "engine/render/bitmap.h"

struct __GLsync;  // what OpenGL calls a GLsync

namespace engine {

class DrawList;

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

/// Draws `DrawList`s with OpenGL ES 3. A context must be current for as long as it exists.
class Gpu {
 public:
  Gpu();
  ~Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  std::unique_ptr<GpuTexture> CreateTexture(Vec2i size, int pages);

  /// Clears `target`, or without one the window, which is `size` pixels large, and draws `list` there. The
  /// picture is handed to the driver at once, and the next one waits until it has been drawn.
  void Draw(const DrawList& list, const Texture* target, Vec2i size, Color background);
  void Finish();

 private:
  void AwaitLastPicture();

  std::shared_ptr<void> life_ = std::make_shared<char>();
  unsigned program_ = 0, vertex_array_ = 0, buffers_[2] = {};
  int pixels_to_clip_ = 0;
  __GLsync* last_picture_ = nullptr;
};

}  // namespace engine
