#pragma once

#include "tools/playtest/session.h"

namespace playtest {

/// One try at putting a thing somewhere, as a child does it: it presses the middle of the thing's picture,
/// carries it until the middle of what it holds is over the place aimed at, and lets go. For most things that
/// is the point pressed; a person taken out of a seat stands up in the hand.
class Throw {
 public:
  /// Presses `thing`, which must be on the screen, where it shows its middle, or as near to that as it can be
  /// got at. False if no finger can get it.
  bool Grab(Session& session, SceneObject& thing);
  /// Carries the thing until its middle is over the point of `place`'s picture that is `fraction` of its size
  /// from its middle, rests there, and lets go.
  void LetGoOver(Session& session, SceneObject& place, Vec2 fraction);
  /// Carries the thing until its middle is over `point` of the world, and lets go.
  void SetDown(Session& session, Vec2 point);

  /// The x-y distance from the thing's position to `place`'s at the moment of letting go.
  float distance = 0;
  /// Whether the place had offered itself to the thing when the finger let go.
  bool offered = false;
  /// Whose release handler was to run as the finger let go, if any.
  Handle<SceneObject> winner;
  /// Why the thing could not be grabbed.
  std::string obstacle;

 private:
  /// Glides the finger until the thing's middle is over the point that `goal` gives, in the world, and rests.
  void Carry(Session& session, const std::function<Vec2()>& goal);

  Handle<SceneObject> thing_;
  Vec2 grip_;  ///< The middle of the thing held, from its position.
};

}  // namespace playtest
