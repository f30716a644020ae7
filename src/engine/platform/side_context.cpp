#include "engine/platform/side_context.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<SideContext> SideContext::Open() {
  SDL_Window* const main_window = SDL_GL_GetCurrentWindow();
  const SDL_GLContext main_context = SDL_GL_GetCurrentContext();
  if (!main_window || !main_context) return nullptr;
  SDL_Window* const window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) return nullptr;
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  const SDL_GLContext context = SDL_GL_CreateContext(window);
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  // Making a context makes it current.
  SDL_GL_MakeCurrent(main_window, main_context);
  if (!context) {
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<SideContext>(new SideContext(window, context));
}

SideContext::SideContext(SDL_Window* window, void* context)
    : window_(window), context_(context), thread_([this](const std::stop_token& stop) { Work(stop); }) {}

SideContext::~SideContext() {
  thread_.request_stop();
  thread_.join();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

void SideContext::Run(std::function<void()> job) {
  {
    const std::scoped_lock hold(lock_);
    jobs_.push_back(std::move(job));
  }
  changed_.notify_one();
}

// The jobs given before the end are done first: their owners may be waiting for them.
void SideContext::Work(const std::stop_token& stop) {
  SDL_GL_MakeCurrent(window_, context_);
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock hold(lock_);
      changed_.wait(hold, stop, [this] { return !jobs_.empty(); });
      if (jobs_.empty()) break;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
  SDL_GL_MakeCurrent(window_, nullptr);
  // What SDL keeps for each thread goes only with threads of its own making.
  SDL_TLSCleanup();
}

}  // namespace engine
