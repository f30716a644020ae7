/*
 * Wraps a routine in an outer one that checks before each step that the owner's object is active,
 * and hands the inner waits on to the scheduler.
 */
#include "game/world/lasting_routine.h"

#include "engine/time/running_routine.h"

namespace game {

namespace {

/// Keeps a loop that only the clock can end from hanging the frame.
constexpr int kMostSkippedWaits = 1000;

Routine StepWhileActive(Handle<SceneObject> object, Routine steps, LastingRoutine::OnReturn on_return) {
  const auto is_active = [object] { return object && object->IsActiveInHierarchy(); };
  int waits_to_skip = 0;
  while (true) {
    if (!is_active()) {
      co_await Until(is_active);
      // Renewed at each return: up to 1000 waits are skipped, and any after that are waited for as
      // usual.
      if (on_return == LastingRoutine::OnReturn::Finish) waits_to_skip = kMostSkippedWaits;
    }
    if (!steps.Step()) co_return;
    if (waits_to_skip > 0) {
      --waits_to_skip;
    } else {
      const Wait& wait = steps.Current();
      co_await wait;
    }
  }
}

}  // namespace

void LastingRoutine::Start(const Component& owner, Routine steps, OnReturn on_return) {
  Stop();
  const auto running =
      std::make_shared<RunningRoutine>(StepWhileActive(owner.Owner(), std::move(steps), on_return));
  // Stored before the first step runs, so a step that calls `Stop` or `IsRunning` finds this
  // routine.
  running_ = RoutineHandle(running);
  running->Resume();
}

}  // namespace game
