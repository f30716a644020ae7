#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// A routine that survives the child's leaving the floor, for work that must not stop half done. Keep one as
/// a member and write `pouring_.Start(*this, Pour())` in place of `StartRoutine(Pour())`. No step runs while
/// the object is inactive, and it ends with its component.
class LastingRoutine {
 public:
  /// What becomes of the remaining steps when the object is active again.
  enum class OnReturn {
    Resume,  ///< They go on at their own pace.
    Finish,  ///< They all run at once, without their waits.
  };

  LastingRoutine() = default;
  LastingRoutine(const LastingRoutine&) = delete;
  LastingRoutine& operator=(const LastingRoutine&) = delete;
  ~LastingRoutine() { Stop(); }

  /// Runs `steps` to their first wait, in place of any that are under way.
  void Start(const Component& owner, Routine steps, OnReturn on_return = OnReturn::Resume);
  void Stop() { running_.Stop(); }
  bool IsRunning() const { return running_.IsRunning(); }

 private:
  RoutineHandle running_;
};

}  // namespace game
