/*
 * Opens the app's SDL window with an OpenGL ES 3 context, turns SDL events into window state and
 * input, and presents pictures. Open must start the video driver and set the GL attributes before
 * it makes the window, then the context, then the surface; Close takes them down in reverse.
 * PollEvents keeps the focus, the quit request and the screen size current, while
 * shows_last_picture_ decides whether Present may pass on a list of changed parts.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/input/input_feed.h"
#include "engine/platform/device_events.h"
#include "engine/platform/window_surface.h"

namespace engine {
namespace {

constexpr Vec2i kSmallestSize{320, 180};

/// With no display SDL falls back on a driver that shows nothing, which only someone who named it can want.
bool FellBackOnInvisibleDriver() {
  // Call this only after video has started: before that SDL has no driver name and returns null.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
         !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void StartVideo(bool headless) {
  // The override priority beats a driver named in the environment. As the hint is then set, the
  // check for an invisible driver below lets headless runs pass.
  if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // The mouse becomes a finger in `InputFeed`; SDL's own imitations would double every touch.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in the app.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Tools and tests keep the usual meaning of Ctrl-C.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");

  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw WindowError(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
  }
  if (FellBackOnInvisibleDriver()) {
    throw WindowError("There is no display to open a window on: neither X11 nor Wayland answers.");
  }
}

void AskForGles3() {
  // SDL reads these attributes when the window and the context are made, so they must be set
  // before either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

Window::Window(const WindowOptions& options) {
  try {
    Open(options);
  } catch (...) {
    // A constructor that throws gets no destructor call, so what Open had already made is released
    // here.
    Close();
    throw;
  }
}

Window::~Window() {
  Close();
}

void Window::Open(const WindowOptions& options) {
  StartVideo(options.headless);
  AskForGles3();
  // Loaded for good: a driver that is unloaded leaves memory behind, which the leak check cannot attribute.
  SDL_GL_LoadLibrary(nullptr);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.size.x, options.size.y, flags);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  // Covers both failures: without a window no context is attempted.
  if (!context_) {
    throw WindowError(
        fmt::format("OpenGL ES 3 is not available ({}). The packages libegl-mesa0 and "
                    "libgl1-mesa-dri provide it.",
                    SDL_GetError()));
  }
  if (!options.headless) SDL_SetWindowMinimumSize(window_, kSmallestSize.x, kSmallestSize.y);
  // The frame loop keeps its own pace, whatever the display's.
  SDL_GL_SetSwapInterval(0);
  surface_ = std::make_unique<WindowSurface>();
  SDL_StopTextInput();
  UpdateScreenSize();
}

void Window::Close() {
  // The surface goes first, while the context it was made under still exists.
  surface_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  // Events left in the queue would otherwise reach a window opened later.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void Window::Resize(Vec2i size) {
  SDL_SetWindowSize(window_, size.x, size.y);
  UpdateScreenSize();
}

void Window::SetFullscreen(bool fullscreen) {
  SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  UpdateScreenSize();
}

bool Window::IsFullscreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test holds for the mode that
  // SetFullscreen uses.
  return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
}

bool Window::IsMinimised() const {
  return SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      close_requested_ = true;
    } else if (event.type == SDL_WINDOWEVENT) {
      OnWindowEvent(event.window.event);
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
      // Holding F11 down sends repeats, which would switch back and forth.
      if (!event.key.repeat) SetFullscreen(!IsFullscreen());
    } else {
      // This size is in window units, which can differ from the pixels of Screen::Size on a
      // high-density display.
      Vec2i size;
      SDL_GetWindowSize(window_, &size.x, &size.y);
      FeedDeviceEvent(event, size);
    }
  }
}

void Window::OnWindowEvent(int event) {
  switch (event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      UpdateScreenSize();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      // The system may have lost what was shown, so the next Present must not rely on it.
      shows_last_picture_ = false;
      break;
    case SDL_WINDOWEVENT_LEAVE:
      InputFeed::EndHover();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      // Releases that happen while another window has the focus may not arrive here, so touches in
      // progress are ended now.
      InputFeed::CancelAll();
      break;
  }
}

void Window::WaitWhileMinimised() {
  // A signal to quit does not always end the wait.
  constexpr int kLongestWaitMs = 500;
  while (IsMinimised() && !close_requested_) {
    // With a null event SDL leaves what arrived in the queue, where PollEvents then finds it.
    SDL_WaitEventTimeout(nullptr, kLongestWaitMs);
    PollEvents();
  }
}

void Window::Present() {
  Present({});
}

void Window::Present(std::span<const Rect> changed) {
  // The caller's list counts only against the picture presented last; when that can no longer be
  // relied on, an empty list goes down instead, as from Present without arguments.
  surface_->Present(window_, Screen::Size(), shows_last_picture_ ? changed : std::span<const Rect>());
  shows_last_picture_ = true;
}

int Window::BackBufferAge() const {
  return surface_->BackBufferAge();
}

bool Window::KnowsBackBufferAge() const {
  return surface_->KnowsAge();
}

void Window::UpdateScreenSize() {
  Vec2i size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  // Compared before SetSize below stores the new size; afterwards the two would look alike and the
  // surface would not be told.
  if (size != Screen::Size() && surface_) surface_->Lose();
  shows_last_picture_ = false;
  Screen::SetSize(size);
}

}  // namespace engine
