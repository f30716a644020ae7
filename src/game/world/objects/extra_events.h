#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/world/callback.h"

namespace game {

/// What a finger does to a thing.
enum class ActionType { Down, Up, Click, Hold };

/// One handler, and how near its key must be for it to run.
struct ActionAndDistance {
  Handle<SceneObject> key;
  ActionDelegate m_Action;
  float m_Distance = 0;

  bool IsAlive() const { return key && m_Action; }
};

/// The handlers that other objects have registered for one `ActionType`, one for each key, oldest first.
/// Those whose key or maker has been destroyed count as removed.
class ExtraEvents {
 public:
  /// A key that is already there keeps its handler.
  void Add(ActionAndDistance entry);
  void Remove(Handle<SceneObject> key);
  void Clear() { entries_.clear(); }

  bool Contains(Handle<SceneObject> key) const;
  int Count() const { return static_cast<int>(Entries().size()); }
  const std::vector<ActionAndDistance>& Entries() const;

 private:
  mutable std::vector<ActionAndDistance> entries_;
};

}  // namespace game
