#pragma once

#include "engine/math/vector.h"

namespace engine {

/// The uniform buffer that programs built on `kSpriteVertexBody` map pixels to clip space by. A software
/// driver copies a program's plain uniforms into an upload buffer of its own whenever they or the program
/// change, and then holds the megabyte that this buffer takes for good; a uniform buffer it reads in place.
/// Make it in the context that draws with it, which it binds the buffer in.
class ClipMapping {
 public:
  ClipMapping();
  ~ClipMapping();
  ClipMapping(const ClipMapping&) = delete;
  ClipMapping& operator=(const ClipMapping&) = delete;

  /// Has `program`, built on `kSpriteVertexBody`, read its mapping from the buffer.
  static void Use(unsigned program);
  /// Maps a surface of `size` pixels, whose rows run upwards if `up` is 1 and downwards if it is -1.
  void Set(Vec2i size, float up);

 private:
  unsigned buffer_ = 0;
  Vec4 pixels_to_clip_{0};
};

}  // namespace engine
