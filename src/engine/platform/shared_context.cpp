/*
 * Tries EGL first, then GLX, and falls back on SDL's own context.
 */
#include "engine/platform/shared_context.h"

namespace engine {

std::unique_ptr<SharedContext> SharedContext::ForCurrent() {
  if (auto egl = EglContextSharing()) return egl;
  if (auto glx = GlxContextSharing()) return glx;
  return SdlContextSharing();
}

}  // namespace engine
