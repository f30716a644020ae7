#pragma once

#include "tools/playtest/session.h"

namespace game {
class CharacterTrigger;
class SnapperHolder;
}  // namespace game

namespace playtest {

/// Where a thing was, so that it can be put back by code once a place has been tried, and every place is
/// tried in the hospital as it was made rather than among what the tries before it left lying about.
class Whereabouts {
 public:
  explicit Whereabouts(SceneObject& thing);

  /// Frees the thing from whatever holds or wears it now, and puts it back into its holder, on its wearer or
  /// where it lay.
  void PutBack() const;

 private:
  Handle<SceneObject> thing_, parent_;
  Handle<game::SnapperHolder> holder_;
  Handle<game::CharacterTrigger> wearer_;
  Vec3 position_;
  int floor_;
};

}  // namespace playtest
