/*
 * Makes a second GL context through SDL that shares with the current one, and wraps it with a
 * window of its own for use on another thread. SdlContextSharing does all that depends on the
 * calling thread's context; Enter and Leave then only bind and unbind the finished one.
 */
#include <SDL.h>

#include "engine/platform/shared_context.h"

namespace engine {
namespace {

/// Made on the thread that asks for it, in a hidden window: a context is current on a surface.
class SdlSharedContext final : public SharedContext {
 public:
  SdlSharedContext(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
  ~SdlSharedContext() override {
    // The context goes before the window it was made for.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
  }
  SdlSharedContext(const SdlSharedContext&) = delete;
  SdlSharedContext& operator=(const SdlSharedContext&) = delete;

  bool Enter() override { return SDL_GL_MakeCurrent(window_, context_) == 0; }
  void Leave() override { SDL_GL_MakeCurrent(window_, nullptr); }

 private:
  SDL_Window* window_;
  SDL_GLContext context_;
};

}  // namespace

std::unique_ptr<SharedContext> SdlContextSharing() {
  SDL_Window* const main_window = SDL_GL_GetCurrentWindow();
  const SDL_GLContext main_context = SDL_GL_GetCurrentContext();
  if (!main_window || !main_context) return nullptr;
  SDL_Window* const window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) return nullptr;
  // Sharing is switched on for this one context only; left on, contexts made later through SDL
  // would share too.
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  const SDL_GLContext context = SDL_GL_CreateContext(window);
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  // Making a context makes it current.
  SDL_GL_MakeCurrent(main_window, main_context);
  if (!context) {
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::make_unique<SdlSharedContext>(window, context);
}

}  // namespace engine
