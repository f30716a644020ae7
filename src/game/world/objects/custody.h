#pragma once

// Taking a thing over, and getting rid of one, without leaving a fall, a finger or a holder that still counts
// on it.

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// A component that records that a thing is held, worn or stacked. It sits on the thing itself or on an
/// ancestor.
class IKeeper {
 public:
  /// Undoes that, if it is `thing` that is kept.
  virtual void LetGoOf(SceneObject& thing) = 0;

 protected:
  virtual ~IKeeper() = default;
};

/// Ends the fall, bounce or slide of `thing` without a landing. Whatever takes a thing calls this first.
void CancelFall(SceneObject& thing);

/// Ends its glide into a holder, or any other `TweenPosition`, where it is.
void CancelGlide(SceneObject& thing);

/// Stills `thing` and switches its gravity and its depth ordering off, for whatever is about to keep it.
void Pin(SceneObject& thing);
/// Switches them on again. It falls when it is next released.
void Unpin(SceneObject& thing);

/// Frees `thing` from fingers and keepers, and leaves it still, where it is.
void LetGo(SceneObject& thing);

/// Frees `thing`, makes it untouchable and destroys it after `seconds`. Does nothing if it is gone already.
void Discard(Handle<SceneObject> thing, float seconds = 0);

}  // namespace game
