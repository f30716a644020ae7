#pragma once

// Shelves that never run out.

#include "game/props/clinic/liquids/liquid_container.h"
#include "game/world/objects/interactable_object.h"

namespace game {

/// Caps how many things taken from its shelf exist at once.
class ObjectInstanceLimiter : public Component {
 public:
  DECLARE_TYPE(ObjectInstanceLimiter, Component);

  /// One too many destroys the oldest, wherever it is.
  void AddInstance(Handle<SceneObject> g);

  int m_MaxCount = 10;
  std::vector<Handle<SceneObject>> m_FruitList;  ///< Oldest first. Those destroyed elsewhere still count.
};

/// At its first press a thing comes loose and leaves a copy in its place. It goes first among the thing's
/// components, so that the copy is made before any other has answered the press.
class ObjectInstanceCreator : public InteractableObject, public IDispensed {
 public:
  DECLARE_TYPE(ObjectInstanceCreator, InteractableObject);

  void ActionDown(Vec3 pointer) override;
  virtual void CreateInstance();
  bool IsInDispenser() const override { return !m_Dublicated; }

  bool m_ResetRotation = false;
  bool m_Dublicated = false;  ///< It has been taken.
  Handle<ObjectInstanceLimiter> m_Parent;
};

/// A dispensed thing that unfolds as it is taken: its hidden children show.
class ExpandedInstance : public ObjectInstanceCreator {
 public:
  DECLARE_TYPE(ExpandedInstance, ObjectInstanceCreator);

  void CreateInstance() override;
};

}  // namespace game
