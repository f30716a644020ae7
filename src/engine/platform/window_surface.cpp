#include "engine/platform/window_surface.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstring>
#include <string_view>

#include "engine/platform/screen_copies.h"

namespace engine {
namespace {

// The few names of EGL and GLX that are needed, without their headers, which would bring X11's macros along.
constexpr int kEglDraw = 0x3059, kEglExtensions = 0x3055, kEglBufferAge = 0x313D, kEglLargestPbuffer = 0x3058;
constexpr int kGlxScreen = 0x800C, kGlxBackBufferAge = 0x20F4;

/// A software driver flushes, hands the part to the X server and waits for its answer at each copy, which
/// costs the program and the server about as much as copying this many pixels more.
constexpr double kPixelsPerCopy = 30'000;

using EglGetCurrent = void* (*)();
using EglGetCurrentSurface = void* (*)(int);
using EglQueryString = const char* (*)(void*, int);
using EglQuerySurface = unsigned (*)(void*, void*, int, int*);
using GlxGetCurrent = void* (*)();
using GlxGetCurrentDrawable = unsigned long (*)();
using GlxQueryExtensionsString = const char* (*)(void*, int);
using GlxQueryContext = int (*)(void*, void*, int, int*);
using GlxQueryDrawable = void (*)(void*, unsigned long, int, unsigned*);
using GlxCopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
using GlxGetProcAddress = void* (*)(const unsigned char*);

/// A library that SDL has loaded already, or none.
void* Loaded(const char* name) {
  return dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
}

template <class Function>
Function Find(void* library, const char* name) {
  return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

/// Asked of a window, EGL leaves the answer as it was; of a pbuffer, it gives what the pbuffer was made with.
bool IsPbuffer(EglQuerySurface query, void* display, void* surface) {
  constexpr int kUnanswered = -1;
  int largest = kUnanswered;
  return query && query(display, surface, kEglLargestPbuffer, &largest) && largest != kUnanswered;
}

bool Lists(const char* extensions, std::string_view name) {
  for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
    const size_t end = std::min(rest.find(' '), rest.size());
    if (rest.substr(0, end) == name) return true;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

}  // namespace

// Each library's own functions are asked, as a driver's address lookup answers even for names it lacks.
WindowSurface::WindowSurface() {
  void* egl = Loaded("libEGL.so.1");
  if (const auto context = Find<EglGetCurrent>(egl, "eglGetCurrentContext"); context && context()) {
    display_ = Find<EglGetCurrent>(egl, "eglGetCurrentDisplay")();
    surface_ = Find<EglGetCurrentSurface>(egl, "eglGetCurrentSurface")(kEglDraw);
    const char* extensions = Find<EglQueryString>(egl, "eglQueryString")(display_, kEglExtensions);
    query_ = reinterpret_cast<void*>(Find<EglQuerySurface>(egl, "eglQuerySurface"));
    if (Lists(extensions, "EGL_EXT_buffer_age") && query_) way_ = Way::EglAge;
    if (IsPbuffer(reinterpret_cast<EglQuerySurface>(query_), display_, surface_)) way_ = Way::Kept;
    return;
  }
  void* glx = Loaded("libGLX.so.0");
  if (!glx) glx = Loaded("libGL.so.1");
  const auto context = Find<GlxGetCurrent>(glx, "glXGetCurrentContext");
  if (!context || !context()) return;
  display_ = Find<GlxGetCurrent>(glx, "glXGetCurrentDisplay")();
  drawable_ = Find<GlxGetCurrentDrawable>(glx, "glXGetCurrentDrawable")();
  int screen = 0;
  if (const auto query = Find<GlxQueryContext>(glx, "glXQueryContext"))
    query(display_, context(), kGlxScreen, &screen);
  const char* extensions = Find<GlxQueryExtensionsString>(glx, "glXQueryExtensionsString")(display_, screen);
  const auto address = Find<GlxGetProcAddress>(glx, "glXGetProcAddressARB");
  const auto lookup = [&](const char* name) {
    return address ? address(reinterpret_cast<const unsigned char*>(name)) : nullptr;
  };
  if (Lists(extensions, "GLX_EXT_buffer_age") && (query_ = lookup("glXQueryDrawable"))) {
    way_ = Way::GlxAge;
  } else if (Lists(extensions, "GLX_MESA_copy_sub_buffer") && (copy_part_ = lookup("glXCopySubBufferMESA"))) {
    way_ = Way::CopyPart;
  }
}

int WindowSurface::BackBufferAge() const {
  switch (way_) {
    case Way::Swap:
      return 0;
    case Way::CopyPart:
    case Way::Kept:
      return drawn_ ? 1 : 0;
    case Way::EglAge: {
      int age = 0;
      return reinterpret_cast<EglQuerySurface>(query_)(display_, surface_, kEglBufferAge, &age) ? age : 0;
    }
    case Way::GlxAge: {
      unsigned age = 0;
      reinterpret_cast<GlxQueryDrawable>(query_)(display_, drawable_, kGlxBackBufferAge, &age);
      return static_cast<int>(age);
    }
  }
  return 0;
}

// The part that is copied stays in the back buffer, which is then never swapped and always holds the newest
// picture, so copying more than changed shows the same.
void WindowSurface::Present(SDL_Window* window, Vec2i size, std::span<const Rect> changed) {
  drawn_ = true;
  if (way_ != Way::CopyPart) return SDL_GL_SwapWindow(window);
  const auto copy = reinterpret_cast<GlxCopySubBuffer>(copy_part_);
  if (changed.empty()) return copy(display_, drawable_, 0, 0, size.x, size.y);
  for (const Rect& part : FewerCopies(changed, kPixelsPerCopy)) {
    copy(display_, drawable_, static_cast<int>(part.x), static_cast<int>(part.y),
         static_cast<int>(part.width), static_cast<int>(part.height));
  }
}

}  // namespace engine
