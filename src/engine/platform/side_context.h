#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

struct SDL_Window;

namespace engine {

/// A GL context that shares its textures with the one current where it was opened, current on a thread of
/// its own: for graphics work that would take too long for a frame. Its jobs run one after another, in the
/// order given.
class SideContext {
 public:
  /// None if no context is current here, or if the driver gives no second one.
  static std::unique_ptr<SideContext> Open();
  ~SideContext();
  SideContext(const SideContext&) = delete;
  SideContext& operator=(const SideContext&) = delete;

  void Run(std::function<void()> job);

 private:
  SideContext(SDL_Window* window, void* context);
  void Work(const std::stop_token& stop);

  SDL_Window* window_;  ///< Hidden: a context is current on a surface.
  void* context_;
  std::mutex lock_;
  std::condition_variable_any changed_;
  std::deque<std::function<void()>> jobs_;
  std::jthread thread_;
};

}  // namespace engine
