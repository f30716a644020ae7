#include "engine/render/gpu.h"

#include <GLES3/gl32.h>
// After the core header, which it needs.
#include <GLES2/gl2ext.h>
#include <SDL.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/platform/shared_context.h"
#include "engine/platform/side_context.h"
#include "engine/render/damage.h"
#include "engine/render/draw_list.h"
#include "engine/render/shader_program.h"
#include "engine/render/sprite_shader.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Software GL runs every branch of a shader for every pixel. So there is one shader, as short as can be, and
// clips, levels and repeats are all cut out of the geometry. llvmpipe has a faster path for a 2D texture of
// BGRA pixels, but it draws a layer tinted by its corners in other colours and a stretched one levels off
// (bench/layer_cost shows both), so the pages stay one RGBA array.

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2DArray pages;
in vec3 texel;
in vec4 tint;
out vec4 result;
void main() {
  result = texture(pages, texel) * tint;
})";

/// A pixel of the backdrop, one to one, unblended and untinted: the only way that llvmpipe copies fast.
constexpr const char* kCopyShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D kept;
in vec3 texel;
out vec4 result;
void main() {
  result = texture(kept, texel.xy);
})";

constexpr GLenum kBgra = 0x80E1;  // GL_BGRA_EXT, as internal format and as format
/// The unit that the backdrop is bound to, apart from the sprites' pages.
constexpr GLint kBackdropUnit = 1;

void DescribeAttribute(GLuint location, int count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                        reinterpret_cast<const void*>(offset));
}

template <class T>
void Stream(GLenum buffer, std::span<const T> items) {
  glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

/// `items` and then `tail`, as one buffer.
template <class T>
void Stream(GLenum buffer, std::span<const T> items, std::span<const T> tail) {
  glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes() + tail.size_bytes()), nullptr,
               GL_STREAM_DRAW);
  glBufferSubData(buffer, 0, static_cast<GLsizeiptr>(items.size_bytes()), items.data());
  glBufferSubData(buffer, static_cast<GLintptr>(items.size_bytes()),
                  static_cast<GLsizeiptr>(tail.size_bytes()), tail.data());
}

/// Where the indices from `first_index` on start in the index buffer.
const void* IndexOffset(size_t first_index) {
  return reinterpret_cast<const void*>(first_index * sizeof(uint32_t));
}

/// Copies between textures came with OpenGL ES 3.2.
bool CopiesWithoutDrawing() {
  static const bool copies = [] {
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    return major > 3 || (major == 3 && minor >= 2);
  }();
  return copies;
}

bool HasExtension(std::string_view name) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    if (reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i))) == name)
      return true;
  }
  return false;
}

void ClearTo(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

GpuTexture::GpuTexture(Vec2i size, int pages, std::weak_ptr<void> owner)
    : GpuTexture(size, pages, std::move(owner), Unfilled{}) {
  cleared_ = true;
  ClearPages(0, pages);
}

void GpuTexture::Remade::Await() const {
  for (int left = unfinished.load(); left != 0; left = unfinished.load()) unfinished.wait(left);
}

void GpuTexture::Remade::Finish() {
  if (--unfinished == 0) unfinished.notify_all();
}

GpuTexture::GpuTexture(Vec2i size, int pages, std::weak_ptr<void> owner, Unfilled /*unused*/)
    : size_(glm::max(size, 1)), pages_(pages), owner_(std::move(owner)) {
  glGenTextures(1, &name_);
  BindAsSource();
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, size_.x, size_.y, pages);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Written rather than cleared by drawing: a software driver keeps hold of a texture drawn into for as long
// as it keeps the picture that did so for reuse, which may be long after the texture is deleted.
void GpuTexture::ClearPages(int first, int end) {
  if (first >= end) return;
  const Bitmap clear(size_);
  for (int page = first; page < end; ++page) Write({}, page, clear);
}

GpuTexture::~GpuTexture() {
  if (!IsAlive()) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &name_);
}

void GpuTexture::Write(Vec2i corner, int page, const Bitmap& pixels) {
  BindAsSource();
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, corner.x, corner.y, page, pixels.Size().x, pixels.Size().y, 1,
                  GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
}

// Without drawing where the driver can, for the reason given at `ClearPages`. Otherwise through this
// texture's own framebuffer, as framebuffers are not shared between contexts.
void GpuTexture::CopyPage(const GpuTexture& from, int from_page, int to_page) {
  if (CopiesWithoutDrawing()) {
    glCopyImageSubData(from.name_, GL_TEXTURE_2D_ARRAY, 0, 0, 0, from_page, name_, GL_TEXTURE_2D_ARRAY, 0, 0,
                       0, to_page, size_.x, size_.y, 1);
    return;
  }
  BindAsTarget();
  glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, from.name_, 0, from_page);
  BindAsSource();
  glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, to_page, 0, 0, size_.x, size_.y);
  // Attached, `from` would outlive its deletion.
  BindAsTarget();
}

std::unique_ptr<GpuTexture> GpuTexture::Repaged(int pages, std::span<const int> kept_from) const {
  auto made = std::make_unique<GpuTexture>(size_, pages, owner_, Unfilled{});
  made->cleared_ = cleared_;
  for (int page = 0; page < pages; ++page) {
    const int from = page < static_cast<int>(kept_from.size()) ? kept_from[page] : -1;
    if (from >= 0) {
      made->CopyPage(*this, from, page);
    } else if (cleared_) {
      made->ClearPages(page, page + 1);
    }
  }
  return made;
}

// Bound in a context, a texture outlives its deletion in another.
void GpuTexture::LeaveContext() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer_);
  framebuffer_ = 0;
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

unsigned GpuTexture::ShareStorage() const {
  static const auto make_view = reinterpret_cast<PFNGLTEXTUREVIEWOESPROC>(
      HasExtension("GL_OES_texture_view") ? SDL_GL_GetProcAddress("glTextureViewOES") : nullptr);
  if (!make_view) return 0;
  GLuint view = 0;
  glGenTextures(1, &view);
  make_view(view, GL_TEXTURE_2D_ARRAY, name_, GL_RGBA8, 0, 1, 0, static_cast<GLuint>(pages_));
  return view;
}

Bitmap GpuTexture::Read(int page) {
  Bitmap image(size_);
  BindAsTarget(page);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
  return image;
}

void GpuTexture::BindAsSource() const {
  glBindTexture(GL_TEXTURE_2D_ARRAY, name_);
}

void GpuTexture::BindAsTarget(int page) {
  if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, name_, 0, page);
}

WindowImage::WindowImage(Vec2i size, std::weak_ptr<void> owner)
    : size_(glm::max(size, 1)), owner_(std::move(owner)) {
  glGenRenderbuffers(1, &renderbuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, size_.x, size_.y);
  glGenFramebuffers(1, &framebuffer_);
  BindAsTarget();
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer_);
}

WindowImage::~WindowImage() {
  if (!IsAlive()) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &renderbuffer_);
}

void WindowImage::BindAsTarget() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

Gpu::Gpu() : program_(BuildShaderProgram({"#version 300 es", kSpriteVertexBody}, {kFragmentShader})) {
  using Vertex = DrawList::Vertex;
  ClipMapping::Use(program_);
  glUseProgram(program_);
  glGenVertexArrays(1, &vertex_array_);
  glBindVertexArray(vertex_array_);
  glGenBuffers(2, buffers_);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
  DescribeAttribute(1, 3, GL_FLOAT, offsetof(Vertex, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

Gpu::~Gpu() {
  side_.reset();
  keepers_.insert(keepers_.end(), keepers_drawn_.begin(), keepers_drawn_.end());
  glDeleteTextures(static_cast<GLsizei>(keepers_.size()), keepers_.data());
  glDeleteSync(last_picture_);
  glDeleteBuffers(2, buffers_);
  glDeleteVertexArrays(1, &vertex_array_);
  glDeleteProgram(program_);
  LetBackdropGo();
  glDeleteProgram(copy_program_);
}

std::unique_ptr<GpuTexture> Gpu::CreateTexture(Vec2i size, int pages, bool cleared) {
  if (cleared) return std::make_unique<GpuTexture>(size, pages, life_);
  return std::make_unique<GpuTexture>(size, pages, life_, GpuTexture::Unfilled{});
}

// A side that is closing takes no more jobs: it is waited for, which it is seldom, as it closes only once it
// has idled for a while.
SideContext* Gpu::Side() {
  side_idle_for_ = 0;
  if (side_ && side_->IsClosing()) side_.reset();
  if (side_ || side_refused_) return side_.get();
  if (!shared_) shared_ = SharedContext::ForCurrent();
  side_refused_ = !shared_;
  if (shared_) side_ = std::make_unique<SideContext>(*shared_);
  return side_.get();
}

std::shared_ptr<GpuTexture::Remade> Gpu::RepageAside(const GpuTexture& from, int pages,
                                                     std::vector<int> kept_from) {
  auto remade = std::make_shared<GpuTexture::Remade>();
  SideContext* const side = Side();
  if (!side) {
    remade->texture = from.Repaged(pages, kept_from);
    remade->Finish();
    return remade;
  }
  // What has been written into `from` so far is to be in the copy.
  GLsync written = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  side->Run([&from, pages, kept_from = std::move(kept_from), written, remade] {
    glWaitSync(written, 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(written);
    remade->texture = from.Repaged(pages, kept_from);
    remade->texture->LeaveContext();
    glFinish();
    remade->Finish();
  });
  return remade;
}

// A texture still being made has the side open, and one made here, without a side, is written here.
void Gpu::WriteAside(const std::shared_ptr<GpuTexture::Remade>& remade,
                     std::function<void(GpuTexture&)> write) {
  if (!side_) return write(*remade->texture);
  ++remade->unfinished;
  Side()->Run([remade, write = std::move(write)] {
    write(*remade->texture);
    remade->texture->LeaveContext();
    glFinish();
    remade->Finish();
  });
}

// The last owner deletes it, and the side's job may be that.
void Gpu::Abandon(std::shared_ptr<GpuTexture::Remade> remade) {
  if (SideContext* const side = Side()) side->Run([remade = std::move(remade)]() mutable { remade.reset(); });
}

// The side's jobs run in order, so what it was asked to do with the texture is done before it is deleted
// there. Until the pictures drawn from it are finished this context still holds its storage, which a view
// keeps from being freed here; the side deletes the view after them.
void Gpu::Retire(std::unique_ptr<GpuTexture> texture) {
  if (!texture) return;
  SideContext* const side = Side();
  if (!side) return;
  if (const unsigned keeper = texture->ShareStorage()) keepers_.push_back(keeper);
  texture->LeaveContext();
  side->Run([texture = std::shared_ptr<GpuTexture>(std::move(texture))]() mutable { texture.reset(); });
}

// Only textures retired on the side have keepers, and the side stays open while there are any.
void Gpu::DeleteOnSide(std::vector<unsigned> names) {
  Side()->Run(
      [names = std::move(names)] { glDeleteTextures(static_cast<GLsizei>(names.size()), names.data()); });
}

// The side closes on its own thread, where it also gives back to the system what it and the driver's state
// for its context held, and is let go here once it has.
void Gpu::Tend() {
  if (!side_) return;
  if (side_->IsClosing()) {
    if (side_->IsClosed()) side_.reset();
    return;
  }
  if (side_->Refused()) {
    side_refused_ = true;
    side_.reset();
    shared_.reset();
    return;
  }
  if (!side_->Idle() || !keepers_.empty() || !keepers_drawn_.empty()) {
    side_idle_for_ = 0;
    return;
  }
  if (++side_idle_for_ >= side_idle_frames) side_->Close();
}

std::unique_ptr<WindowImage> Gpu::CreateWindowImage(Vec2i size) {
  return std::make_unique<WindowImage>(size, life_);
}

void Gpu::Finish() {
  glFinish();
}

// A software driver keeps what it is given until something flushes it, and a clear does not drop what came
// before it. So a window that is drawn and never presented, as in tests and tools, would keep every frame;
// and a caller that draws faster than the rasteriser would have the driver queue picture after picture.
void Gpu::AwaitLastPicture() {
  if (!last_picture_) return;
  constexpr GLuint64 kLongestWait = 1'000'000'000;  // in nanoseconds
  glClientWaitSync(last_picture_, 0, kLongestWait);
  glDeleteSync(std::exchange(last_picture_, nullptr));
  if (!keepers_drawn_.empty()) DeleteOnSide(std::exchange(keepers_drawn_, {}));
}

void Gpu::Draw(const DrawList& list, const Texture* target, Vec2i size, Color background) {
  Draw(list, Repair::Everything(), target, size, background);
}

void Gpu::Draw(const DrawList& list, const Repair& repair, const Texture* target, Vec2i size,
               Color background) {
  AwaitLastPicture();
  // Uploading in the middle of a picture would make the rasteriser finish what it has so far.
  for (const DrawList::Batch& batch : list.Batches()) batch.texture->Upload(*this);
  target ? target->Upload(*this).BindAsTarget() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // A texture's first row is its top one, and a window's its bottom one.
  DrawBound(list, repair, target, size, target ? -1 : 1, background);
}

void Gpu::Draw(const DrawList& list, const Repair& repair, const WindowImage& image, Color background) {
  AwaitLastPicture();
  for (const DrawList::Batch& batch : list.Batches()) batch.texture->Upload(*this);
  image.BindAsTarget();
  DrawBound(list, repair, nullptr, image.Size(), 1, background);
}

void Gpu::DrawBound(const DrawList& list, const Repair& repair, const Texture* target, Vec2i size, float up,
                    Color background) {
  glViewport(0, 0, size.x, size.y);
  clip_.Set(size, up);
  if (repair.IsEverything()) {
    ClearTo(background);
    Stream(GL_ARRAY_BUFFER, list.Vertices());
    Stream(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
    const auto batches = list.Batches();
    for (size_t i = 0; i < batches.size(); ++i) {
      const size_t end = i + 1 < batches.size() ? batches[i + 1].first_index : list.Indices().size();
      if (batches[i].texture != target) {
        DrawRange(batches[i].texture, batches[i].first_index, end - batches[i].first_index);
      }
    }
  } else {
    StreamRepair(repair, size, background);
    // The backdrop is laid out as the screen is, whose rows run upwards.
    if (!repair.Fills().empty()) FillBackdrop(repair, size, background);
    if (repair.Copies().count > 0) CopyBackdrop(repair.Copies());
    DrawRegions(repair.Regions(), repair, target, size, up, background);
  }
  HandOver();
}

// A region copied from the backdrop draws only the rest of its triangles.
void Gpu::DrawRegions(std::span<const Repair::Region> regions, const Repair& repair, const Texture* target,
                      Vec2i size, float up, Color background) {
  glEnable(GL_SCISSOR_TEST);
  for (const Repair::Region& region : regions) {
    const Rect& pixels = region.pixels;
    const float bottom = up < 0 ? static_cast<float>(size.y) - pixels.Max().y : pixels.y;
    glScissor(RoundToInt(pixels.x), RoundToInt(bottom), RoundToInt(pixels.width), RoundToInt(pixels.height));
    if (region.clears && !region.from_backdrop) ClearRegion(background);
    const size_t first_piece = region.from_backdrop ? region.rest_piece : region.first_piece;
    const size_t first_index = region.from_backdrop ? region.rest_index : 0;
    for (size_t i = first_piece; i < region.end_piece; ++i) {
      const Repair::Piece& piece = repair.Pieces()[i];
      const size_t first = std::max(piece.first_index, first_index);
      if (piece.texture != target) DrawRange(piece.texture, first, piece.first_index + piece.count - first);
    }
  }
  glDisable(GL_SCISSOR_TEST);
}

void Gpu::StreamRepair(const Repair& repair, Vec2i size, Color background) {
  const auto first = static_cast<uint32_t>(repair.Vertices().size());
  const Vec2 far = size;
  const Pixel color = Pixel::From(background);
  const DrawList::Vertex corners[] = {{{0, 0}, kWhiteTexel, color},
                                      {{far.x, 0}, kWhiteTexel, color},
                                      {far, kWhiteTexel, color},
                                      {{0, far.y}, kWhiteTexel, color}};
  const uint32_t indices[] = {first, first + 1, first + 2, first, first + 2, first + 3};
  Stream(GL_ARRAY_BUFFER, repair.Vertices(), std::span<const DrawList::Vertex>(corners));
  Stream(GL_ELEMENT_ARRAY_BUFFER, repair.Indices(), std::span<const uint32_t>(indices));
  clear_quad_index_ = repair.Indices().size();
}

// The quad covers the surface, and the scissor cuts it to the region. A translucent background would blend
// with what lies under it, so that one is cleared by the driver.
void Gpu::ClearRegion(Color background) {
  if (background.a < 1) return ClearTo(background);
  if (!white_) {
    white_ = CreateTexture(kWhiteSize, 1, false);
    white_->Write({}, 0, Bitmap(kWhiteSize, Pixel::From(Color::White())));
  }
  white_->BindAsSource();
  glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, IndexOffset(clear_quad_index_));
}

// A small image tells whether the driver takes one.
bool Gpu::KeepsBackdrop() {
  if (keeps_backdrop_ < 0) {
    keeps_backdrop_ = HasExtension("GL_EXT_texture_format_BGRA8888");
    if (keeps_backdrop_) {
      MakeBackdrop(Vec2i(Damage::kTileSide));
      keeps_backdrop_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
      LetBackdropGo();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  return keeps_backdrop_ == 1;
}

void Gpu::LetBackdropGo() {
  glDeleteFramebuffers(1, &backdrop_.framebuffer);
  glDeleteTextures(1, &backdrop_.texture);
  backdrop_ = {};
}

// Never cleared whole: a software driver holds only the pages of it that are drawn.
void Gpu::MakeBackdrop(Vec2i size) {
  LetBackdropGo();
  backdrop_.size = size;
  glGenTextures(1, &backdrop_.texture);
  glActiveTexture(GL_TEXTURE0 + kBackdropUnit);
  glBindTexture(GL_TEXTURE_2D, backdrop_.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(kBgra), size.x, size.y, 0, kBgra, GL_UNSIGNED_BYTE,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glActiveTexture(GL_TEXTURE0);
  glGenFramebuffers(1, &backdrop_.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, backdrop_.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, backdrop_.texture, 0);
}

void Gpu::FillBackdrop(const Repair& repair, Vec2i size, Color background) {
  GLint surface = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &surface);
  if (backdrop_.size != size) MakeBackdrop(size);
  glBindFramebuffer(GL_FRAMEBUFFER, backdrop_.framebuffer);
  DrawRegions(repair.Fills(), repair, nullptr, size, 1, background);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(surface));
}

void Gpu::CopyBackdrop(const Repair::Piece& copies) {
  if (!copy_program_) {
    copy_program_ = BuildShaderProgram({"#version 300 es", kSpriteVertexBody}, {kCopyShader});
    ClipMapping::Use(copy_program_);
    glUseProgram(copy_program_);
    glUniform1i(glGetUniformLocation(copy_program_, "kept"), kBackdropUnit);
  }
  glUseProgram(copy_program_);
  glActiveTexture(GL_TEXTURE0 + kBackdropUnit);
  glBindTexture(GL_TEXTURE_2D, backdrop_.texture);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_BLEND);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(copies.count), GL_UNSIGNED_INT,
                 IndexOffset(copies.first_index));
  glEnable(GL_BLEND);
  glUseProgram(program_);
}

void Gpu::DrawRange(const Texture* texture, size_t first_index, size_t count) {
  texture->Upload(*this).BindAsSource();
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, IndexOffset(first_index));
}

void Gpu::HandOver() {
  keepers_drawn_.insert(keepers_drawn_.end(), keepers_.begin(), keepers_.end());
  keepers_.clear();
  glDeleteSync(last_picture_);
  last_picture_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
}

void Gpu::ShowOnWindow(const WindowImage& image) {
  const Vec2i size = image.Size();
  image.BindAsTarget();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  HandOver();
}

Bitmap Gpu::Read(const WindowImage* image, Vec2i size) {
  Bitmap picture(size);
  image ? image->BindAsTarget() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
  // The window's first row is its bottom one.
  const auto row = static_cast<size_t>(size.x) * sizeof(Pixel);
  auto* bytes = reinterpret_cast<uint8_t*>(picture.Data());
  for (int y = 0; y < size.y / 2; ++y) {
    uint8_t* top = bytes + static_cast<size_t>(y) * row;
    std::swap_ranges(top, top + row, bytes + static_cast<size_t>(size.y - 1 - y) * row);
  }
  return picture;
}

}  // namespace engine
