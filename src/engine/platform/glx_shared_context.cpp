/*
 * Makes an OpenGL ES 3 context on X11 that shares objects with SDL's current one.
 * `GlxContextSharing` must run where SDL's context is current: it finds the display and the
 * configuration and makes a hidden window to serve as the drawable. The object owns that window
 * until its destructor, while `Enter` and `Leave` create and destroy the context on the thread
 * that uses it.
 */
#include <GL/glx.h>
#include <GL/glxext.h>
#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>

#include "engine/platform/shared_context.h"

namespace engine {
namespace {

/// The calls that SDL's GLX library answers, found through SDL so that the app links to no GL of its own.
struct Glx {
#define ENGINE_GLX_CALL(name) \
  decltype(&::name) name = reinterpret_cast<decltype(&::name)>(SDL_GL_GetProcAddress(#name))
  ENGINE_GLX_CALL(glXGetCurrentContext);
  ENGINE_GLX_CALL(glXQueryContext);
  ENGINE_GLX_CALL(glXChooseFBConfig);
  ENGINE_GLX_CALL(glXDestroyContext);
  ENGINE_GLX_CALL(glXMakeCurrent);
#undef ENGINE_GLX_CALL
  // An extension function, so its type is the pointer type from glxext.h, which declares the
  // function itself only on request.
  PFNGLXCREATECONTEXTATTRIBSARBPROC glXCreateContextAttribsARB =
      reinterpret_cast<PFNGLXCREATECONTEXTATTRIBSARBPROC>(
          SDL_GL_GetProcAddress("glXCreateContextAttribsARB"));

  bool IsWhole() const {
    return glXGetCurrentContext && glXQueryContext && glXChooseFBConfig && glXDestroyContext &&
           glXMakeCurrent && glXCreateContextAttribsARB;
  }
};

/// In a hidden window of its own, made and let go by the thread that asks for it, as SDL's windows are.
class GlxSharedContext final : public SharedContext {
 public:
  GlxSharedContext(const Glx& glx, SDL_Window* window, Display* display, ::Window drawable,
                   GLXFBConfig config, GLXContext share)
      : glx_(glx), window_(window), display_(display), drawable_(drawable), config_(config), share_(share) {}
  ~GlxSharedContext() override { SDL_DestroyWindow(window_); }
  // A copy would destroy the window twice.
  GlxSharedContext(const GlxSharedContext&) = delete;
  GlxSharedContext& operator=(const GlxSharedContext&) = delete;

  bool Enter() override {
    const int version[] = {
        GLX_CONTEXT_MAJOR_VERSION_ARB,   3,   GLX_CONTEXT_MINOR_VERSION_ARB, 0, GLX_CONTEXT_PROFILE_MASK_ARB,
        GLX_CONTEXT_ES2_PROFILE_BIT_EXT, None};
    // `True` asks for direct rendering. If creation fails, the null context keeps `glXMakeCurrent`
    // from being called at all.
    context_ = glx_.glXCreateContextAttribsARB(display_, config_, share_, True, version);
    return context_ && glx_.glXMakeCurrent(display_, drawable_, context_);
  }

  void Leave() override {
    // Released first, because GLX puts off destroying a context that is still current.
    glx_.glXMakeCurrent(display_, None, nullptr);
    if (context_) glx_.glXDestroyContext(display_, context_);
  }

 private:
  Glx glx_;
  SDL_Window* window_;
  Display* display_;
  ::Window drawable_;
  GLXFBConfig config_;
  GLXContext share_;
  GLXContext context_ = nullptr;
};

Display* DisplayOf(SDL_Window* window, ::Window* drawable) {
  SDL_SysWMinfo info;
  // SDL reads this version to learn which layout of `info` the caller was built with, so it must
  // be set before the call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  if (drawable) *drawable = info.info.x11.window;
  return info.info.x11.display;
}

/// The configuration that `context` was made with.
GLXFBConfig ConfigOf(const Glx& glx, Display* display, GLXContext context) {
  int id = 0, screen = 0;
  if (glx.glXQueryContext(display, context, GLX_FBCONFIG_ID, &id) != Success ||
      glx.glXQueryContext(display, context, GLX_SCREEN, &screen) != Success) {
    return nullptr;
  }
  // The context tells only the ID of its configuration, so the handle is searched for by that ID
  // on the context's own screen.
  const int wanted[] = {GLX_FBCONFIG_ID, id, None};
  int found = 0;
  GLXFBConfig* const configs = glx.glXChooseFBConfig(display, screen, wanted, &found);
  const GLXFBConfig config = configs && found > 0 ? configs[0] : nullptr;
  // Frees the array alone; the configuration taken from it is a handle that stays valid.
  if (configs) XFree(configs);
  return config;
}

}  // namespace

std::unique_ptr<SharedContext> GlxContextSharing() {
  const char* const driver = SDL_GetCurrentVideoDriver();
  // Under another driver, such as Wayland, SDL's windows have no X display to work with.
  if (!driver || std::string_view(driver) != "x11") return nullptr;
  const Glx glx;
  SDL_Window* const main_window = SDL_GL_GetCurrentWindow();
  const auto share = static_cast<GLXContext>(SDL_GL_GetCurrentContext());
  // `IsWhole` is tested first, so that `glXGetCurrentContext` is not null when it is called.
  if (!glx.IsWhole() || !main_window || !share || glx.glXGetCurrentContext() != share) return nullptr;
  Display* const display = DisplayOf(main_window, nullptr);
  const GLXFBConfig config = display ? ConfigOf(glx, display, share) : nullptr;
  if (!config) return nullptr;
  // Made last, so that the returns above have nothing to let go. From here on a failure must
  // destroy the window, until the object takes it over.
  SDL_Window* const window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  ::Window drawable = 0;
  if (!window || !DisplayOf(window, &drawable)) {
    if (window) SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::make_unique<GlxSharedContext>(glx, window, display, drawable, config, share);
}

}  // namespace engine
