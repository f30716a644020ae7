#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/math/rect.h"
#include "engine/platform/screen.h"

struct SDL_Window;

namespace engine {

class WindowSurface;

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
  /// Shows what was drawn, of which only `changed` (whole pixels from the lower left corner) differs from the
  /// picture shown last.
  void Present(std::span<const Rect> changed);
  /// How many pictures ago the back buffer was drawn: 1 is the one shown last, and 0 an unknown one.
  int BackBufferAge() const;
  /// Whether the driver tells the back buffer's age, or otherwise lets it be kept.
  bool KnowsBackBufferAge() const;
  /// False once the screen has lost the picture shown last, as when the window is uncovered, until the next
  /// one is presented.
  bool ShowsLastPicture() const { return shows_last_picture_; }

 private:
  void Open(const WindowOptions& options);
  void Close();
  void OnWindowEvent(int event);
  void UpdateScreenSize();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<WindowSurface> surface_;
  bool shows_last_picture_ = false;
  bool focused_ = true;
  bool close_requested_ = false;
};

}  // namespace engine
