#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

class SharedContext;

/// A thread of its own, current in a GL context that shares its textures with the one current where it was
/// prepared: for graphics work that would take too long for a frame. Its jobs run one after another, in the
/// order given.
class SideContext {
 public:
  /// Enters `context`, which must outlive it, on the thread.
  explicit SideContext(SharedContext& context);
  /// Once every job given is done.
  ~SideContext();
  SideContext(const SideContext&) = delete;
  SideContext& operator=(const SideContext&) = delete;

  /// Only until `Close`.
  void Run(std::function<void()> job);
  /// Whether every job given so far is done.
  bool Idle();
  /// Has the thread leave the context and end, once its jobs are done, without waiting for it.
  void Close() { thread_.request_stop(); }
  bool IsClosing() const { return thread_.get_stop_token().stop_requested(); }
  /// Whether the thread has ended, and what it held is given back to the system.
  bool IsClosed() const { return closed_.load(); }
  /// Whether the thread found that the driver gives no second context after all. Its jobs are run without
  /// one, so that nothing waits for them for ever, and do nothing.
  bool Refused() const { return refused_.load(); }

 private:
  void Work(const std::stop_token& stop);

  SharedContext& context_;
  std::atomic<bool> refused_ = false, closed_ = false;
  std::mutex lock_;
  std::condition_variable_any changed_;
  std::deque<std::function<void()>> jobs_;
  bool working_ = false;  ///< On a job taken from `jobs_`.
  std::jthread thread_;
};

}  // namespace engine
