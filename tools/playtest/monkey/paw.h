#pragma once

#include "tools/playtest/monkey/dice.h"
#include "tools/playtest/monkey/reach.h"
#include "tools/playtest/session.h"

namespace playtest {

/// How long a paw holds its thing at the screen's edge, at most, for the view to come to where it is going.
constexpr int kMostPanningFrames = 600;

/// One of the monkey's fingers. It taps, drags and flings, carries things to bins, and grabs what the other
/// fingers hold.
class Paw {
 public:
  Paw(Session& session, Dice& dice, Reach& reach, const std::vector<Paw>& band, int id)
      : session_(session), dice_(dice), reach_(reach), band_(band), id_(id) {}

  /// Does one frame's worth.
  void Act();
  /// What its finger is dragging now, if anything.
  Handle<SceneObject> Holding() const;

 private:
  void Begin();
  /// The thing to press, and where to take it.
  Reach::Act Choose();
  bool ChooseTheft();
  bool ChooseBin();
  bool ChoosePlace();
  bool ChooseGround();
  Handle<SceneObject> ChooseTarget() const;
  /// One of `objects`, rather those whose classes the run has reached that way less often.
  Handle<SceneObject> Novel(const std::vector<Handle<SceneObject>>& objects, Reach::Way way) const;
  /// The pixel that the thing is on its way to, if it has a target.
  std::optional<Vec2> Destination() const;
  /// Whether it holds its thing at the screen's edge, for the view to come to where it is going.
  bool IsPanning() const;
  void Carry();
  /// Keeps the thing where it is going while the finger rests.
  void Hold();
  void LetGo();
  void MoveFinger(Vec2 pixel);

  Session& session_;
  Dice& dice_;
  Reach& reach_;
  const std::vector<Paw>& band_;
  int id_;
  Reach::Act act_ = Reach::Act::Tap;
  Handle<SceneObject> thing_, target_;
  std::optional<Vec2> mouth_;  ///< In the world: where the thing must be let go over the bin `target_`.
  Vec2 goal_;                  ///< The pixel to go to when there is no target.
  int moving_frames_ = 0, resting_frames_ = 0, patience_ = 0;
};

}  // namespace playtest
