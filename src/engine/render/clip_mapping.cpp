/*
 * Holds a scale and an offset for x and y in a uniform buffer at one fixed binding, and uploads
 * them only when they change.
 */
#include "engine/render/clip_mapping.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

/// The uniform buffer binding that the block is read from.
constexpr GLuint kBinding = 0;

}  // namespace

ClipMapping::ClipMapping() {
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_UNIFORM_BUFFER, buffer_);
  glBufferData(GL_UNIFORM_BUFFER, sizeof(pixels_to_clip_), &pixels_to_clip_, GL_DYNAMIC_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, kBinding, buffer_);
}

ClipMapping::~ClipMapping() {
  glDeleteBuffers(1, &buffer_);
}

void ClipMapping::Use(unsigned program) {
  glUniformBlockBinding(program, glGetUniformBlockIndex(program, "View"), kBinding);
}

void ClipMapping::Set(Vec2i size, float up) {
  // At a width of 800, x = 800 gives 2 - 1 = 1. Row 0 maps to -1 if `up` is 1, and to 1 if it is
  // -1.
  const Vec4 pixels_to_clip(2.f / static_cast<float>(size.x), 2 * up / static_cast<float>(size.y), -1, -up);
  if (pixels_to_clip == pixels_to_clip_) return;
  pixels_to_clip_ = pixels_to_clip;
  glBindBuffer(GL_UNIFORM_BUFFER, buffer_);
  glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(pixels_to_clip_), &pixels_to_clip_);
}

}  // namespace engine
