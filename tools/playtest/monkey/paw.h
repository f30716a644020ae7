#pragma once

#include "tools/playtest/monkey/dice.h"
#include "tools/playtest/session.h"

namespace playtest {

/// One of the monkey's fingers. It taps, drags and flings without regard for what the others hold.
class Paw {
 public:
  Paw(Session& session, Dice& dice, int id) : session_(session), dice_(dice), id_(id) {}

  /// Does one frame's worth. It gives the thing that it pressed, if it did so now.
  Handle<SceneObject> Act();

 private:
  Handle<SceneObject> Begin();
  Handle<SceneObject> ChooseTarget() const;
  void Carry();

  Session& session_;
  Dice& dice_;
  int id_;
  Handle<SceneObject> thing_, target_;
  Vec2 goal_;  ///< The pixel to go to when there is no target.
  int moving_frames_ = 0, resting_frames_ = 0;
};

}  // namespace playtest
