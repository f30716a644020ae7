/*
 * Makes an OpenGL ES 3 context through EGL that shares objects with the one SDL has current.
 * `EglContextSharing` must run where SDL's context is current, and collects the display, the
 * configuration and the context to share with. `Enter` then creates the new context and makes it
 * current on the calling thread, and `Leave` undoes that on the same thread. A null result means
 * that SDL is not using EGL here or that something needed is missing.
 */
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include <string_view>

#include "engine/platform/shared_context.h"

namespace engine {
namespace {

/// The calls that SDL's EGL library answers, found through SDL so that the app links to no EGL of its own.
struct Egl {
// `::name` is the function from the header, as opposed to the member of the same name. The
// look-ups are member initializers, so they run whenever an `Egl` is built from nothing.
#define ENGINE_EGL_CALL(name) \
  decltype(&::name) name = reinterpret_cast<decltype(&::name)>(SDL_GL_GetProcAddress(#name))
  ENGINE_EGL_CALL(eglGetCurrentContext);
  ENGINE_EGL_CALL(eglGetCurrentDisplay);
  ENGINE_EGL_CALL(eglQueryContext);
  ENGINE_EGL_CALL(eglChooseConfig);
  ENGINE_EGL_CALL(eglQueryString);
  ENGINE_EGL_CALL(eglBindAPI);
  ENGINE_EGL_CALL(eglCreateContext);
  ENGINE_EGL_CALL(eglDestroyContext);
  ENGINE_EGL_CALL(eglCreatePbufferSurface);
  ENGINE_EGL_CALL(eglDestroySurface);
  ENGINE_EGL_CALL(eglMakeCurrent);
  ENGINE_EGL_CALL(eglReleaseThread);
#undef ENGINE_EGL_CALL

  bool IsWhole() const {
    return eglGetCurrentContext && eglGetCurrentDisplay && eglQueryContext && eglChooseConfig &&
           eglQueryString && eglBindAPI && eglCreateContext && eglDestroyContext && eglCreatePbufferSurface &&
           eglDestroySurface && eglMakeCurrent && eglReleaseThread;
  }
};

/// On a surface of one pixel, or on none where the driver allows that.
class EglSharedContext final : public SharedContext {
 public:
  EglSharedContext(const Egl& egl, EGLDisplay display, EGLConfig config, EGLContext share, bool surfaceless)
      : egl_(egl), display_(display), config_(config), share_(share), surfaceless_(surfaceless) {}

  bool Enter() override {
    // The bound API is per-thread state, and `eglCreateContext` goes by it.
    egl_.eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION_KHR, 3, EGL_CONTEXT_MINOR_VERSION_KHR, 0, EGL_NONE};
    context_ = egl_.eglCreateContext(display_, config_, share_, version);
    if (context_ == EGL_NO_CONTEXT) return false;
    // Without the extension a context needs a real surface to become current; with it, `surface_`
    // stays EGL_NO_SURFACE.
    if (!surfaceless_) {
      const EGLint size[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
      surface_ = egl_.eglCreatePbufferSurface(display_, config_, size);
      if (surface_ == EGL_NO_SURFACE) return false;
    }
    return egl_.eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE;
  }

  void Leave() override {
    // EGL puts off destroying what is still current, so this comes first. The checks below let
    // `Leave` follow an `Enter` that failed half way.
    egl_.eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_ != EGL_NO_SURFACE) egl_.eglDestroySurface(display_, surface_);
    if (context_ != EGL_NO_CONTEXT) egl_.eglDestroyContext(display_, context_);
    egl_.eglReleaseThread();
  }

 private:
  Egl egl_;
  EGLDisplay display_;
  EGLConfig config_;
  EGLContext share_;
  bool surfaceless_;
  EGLContext context_ = EGL_NO_CONTEXT;
  EGLSurface surface_ = EGL_NO_SURFACE;
};

}  // namespace

std::unique_ptr<SharedContext> EglContextSharing() {
  const Egl egl;
  if (!egl.IsWhole()) return nullptr;
  const EGLContext share = egl.eglGetCurrentContext();
  // Entry points may be found even if SDL draws through another API, so the current contexts must
  // agree as well.
  if (share == EGL_NO_CONTEXT || share != SDL_GL_GetCurrentContext()) return nullptr;
  const EGLDisplay display = egl.eglGetCurrentDisplay();
  EGLint id = 0, found = 0;
  EGLConfig config = nullptr;
  if (!egl.eglQueryContext(display, share, EGL_CONFIG_ID, &id)) return nullptr;
  // A context tells only the ID of its configuration. IDs are unique, so the search yields one
  // match at most.
  const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
  if (!egl.eglChooseConfig(display, wanted, &config, 1, &found) || found != 1) return nullptr;
  const char* const extensions = egl.eglQueryString(display, EGL_EXTENSIONS);
  const bool surfaceless = extensions && std::string_view(extensions).find("EGL_KHR_surfaceless_context") !=
                                             std::string_view::npos;
  return std::make_unique<EglSharedContext>(egl, display, config, share, surfaceless);
}

}  // namespace engine
