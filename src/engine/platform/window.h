#pragma once

#include <stdexcept>
#include <string>

#include "engine/platform/screen.h"

struct SDL_Window;

namespace engine {

/// The machine lacks a display or OpenGL ES 3. The message says which, in words for the person at it.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  std::string title;
  Vec2i size = Screen::Size();
  bool fullscreen = false;
  /// Needs no display, and draws the same pixels.
  bool headless = false;
};

/// The app's one window with its OpenGL ES 3 context, which is current for as long as the window lives. It
/// keeps `Screen` at its own size.
class Window {
 public:
  /// Throws a `WindowError`.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// A headless window's own surface keeps its first size: draw into a texture to read pixels after this.
  void Resize(Vec2i size);
  void SetFullscreen(bool fullscreen);
  bool IsFullscreen() const;
  bool IsMinimised() const;
  bool HasFocus() const { return focused_; }
  bool CloseRequested() const { return close_requested_; }

  /// Hands what the fingers, mouse and keys did to `InputFeed`, and follows changes of size and focus.
  void PollEvents();
  /// Sleeps until the window is back on the desktop or is to close.
  void WaitWhileMinimised();
  /// Shows what was drawn.
  void Present();

 private:
  void Open(const WindowOptions& options);
  void Close();
  void OnWindowEvent(int event);
  void UpdateScreenSize();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool focused_ = true;
  bool close_requested_ = false;
};

}  // namespace engine
