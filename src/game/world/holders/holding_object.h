#pragma once

#include "game/world/objects/custody.h"

namespace game {

class GravityObject;
class MovingObject;

/// A line on a tray or trolley, on which things are laid and then ride along. It sits on a child of the
/// carrier.
class HoldingObject : public Component, public IKeeper {
 public:
  DECLARE_TYPE(HoldingObject, Component);

  void OnStart() override;
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;
  void LetGoOf(SceneObject& thing) override;

  void MoveToHolder(SceneObject& thing);

  float m_Offset = 0, m_OffsetY = 0;  ///< From its position to the middle of the line.
  float m_Width = 1;
  std::vector<Handle<MovingObject>> m_HoldingObjects;  ///< Those that came while dragged, and still touch it.
  Handle<GravityObject> m_Parent;                      ///< The carrier; its parent, unless another is named.

 private:
  bool IsCarrierMoving() const;
  void Lay(GravityObject& thing);
};

}  // namespace game
