#pragma once

#include <optional>

#include "engine/time/routine.h"
#include "engine/time/scheduler.h"

namespace engine {

/// A started routine, which the scheduler steps until it ends or is stopped.
class RunningRoutine : public Waiter, public std::enable_shared_from_this<RunningRoutine> {
 public:
  explicit RunningRoutine(Routine routine) : routine_(std::move(routine)) {}

  void Resume() override;
  bool IsAbandoned() const override { return ended_; }
  void Stop();

 private:
  std::optional<Routine> routine_;
  bool stepping_ = false;
  bool ended_ = false;
};

}  // namespace engine
