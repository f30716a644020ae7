#pragma once

#include "tools/playtest/session.h"

namespace playtest {

/// One try at putting a thing somewhere, as a child does it: it presses the middle of the thing's picture,
/// carries it until the point that it pressed is over the place aimed at, and lets go.
class Throw {
 public:
  /// Presses `thing`, which must be on the screen, where it shows its middle, or as near to that as it can be
  /// got at. False if no finger can get it.
  bool Grab(Session& session, SceneObject& thing);
  /// Carries the thing until the point pressed is over `point` of the world, rests there, and lets go.
  void LetGoOver(Session& session, Vec2 point, const SceneObject& place);

  /// The x-y distance from the thing's position to `place`'s at the moment of letting go.
  float distance = 0;
  /// Whether the place had offered itself to the thing when the finger let go.
  bool offered = false;
  /// Whose release handler was to run as the finger let go, if any.
  Handle<SceneObject> winner;
  /// Why the thing could not be grabbed.
  std::string obstacle;

 private:
  Handle<SceneObject> thing_;
  Vec2 grip_;  ///< The point pressed, from the thing's position.
};

}  // namespace playtest
