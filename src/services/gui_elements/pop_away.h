#pragma once

#include "engine/animation/clip_player.h"
#include "library/library.h"
#include "services/services.h"

namespace services {

/// Lets a screen leave the way it came: `Close` has its card play a closing clip, and then deactivates the
/// screen. Whatever covers the screen goes on catching touches until then.
class PopAway : public Component {
 public:
  DECLARE_TYPE(PopAway, Component);

  /// Activates the screen, whose card then pops up. One that is closing stays, and pops up again.
  void Show();
  void Close();
  bool IsClosing() const { return closing_.IsRunning(); }

  void OnCreate() override;

 private:
  Routine Closing();

  Handle<ClipPlayer> card_;
  ClipPtr clip_;
  RoutineHandle closing_;
};

}  // namespace services
