#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/time/wait.h"

namespace engine {

/// Work that the scheduler can take up again: a routine, a task or a delayed call.
class Waiter {
 public:
  virtual ~Waiter() = default;
  virtual void Resume() = 0;
  /// Abandoned work is resumed at once, without a look at its condition, so that it can let go of what it
  /// holds.
  virtual bool IsAbandoned() const = 0;
};

/// Keeps waiting work and resumes it, in the order in which it began to wait.
class Scheduler {
 public:
  void Add(std::shared_ptr<Waiter> waiter, Wait wait);
  /// Resumes whatever is due at this point of the frame.
  void Run(WaitPoint point);
  void ShutDown() { queues_ = {}; }

 private:
  struct Entry {
    std::shared_ptr<Waiter> waiter;
    Wait wait;
    double deadline;
    int64_t first_frame;

    bool IsDue() const;
  };

  std::array<std::vector<Entry>, 4> queues_;
  std::vector<Entry> running_;
};

}  // namespace engine
