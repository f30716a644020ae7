#pragma once

#include "game/world/objects/interactable_object.h"

namespace game {

/// A thing that a finger drags about its floor, in front of whatever is at rest.
class MovingObject : public InteractableObject {
 public:
  DECLARE_TYPE(MovingObject, InteractableObject);

  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  void ActionStay(Vec3 pointer) override;
  bool CanClick() override;

  /// Once a press has become a drag, eases the thing out from under the finger.
  virtual void ProcessOffset();
  virtual void ProcessMovement(Vec3 pointer);
  virtual Vec3 GetRadiusLimitPosition(Vec3 point);
  Vec3 GetBoarderLimitPosition(Vec3 point) const;

  /// Asks for the tether to `m_CenterObj`, or withdraws one such request.
  void LimitRadius(bool value) { m_LimiterCount += value ? 1 : -1; }
  bool IsLimited() const { return m_LimiterCount > 0; }
  /// Forgets where the finger had hold of it.
  void ClearDragOffset();

  bool m_CanDrag = true;
  bool m_CanOrderWhileDragging = true;  ///< Without this a drag keeps its depth and can leave the floor.
  bool m_CanBeHolding = true;           ///< Holding lines may take it.
  float m_Speed = 0;                    ///< Units a second at which it follows the finger; 0 is at once.

  Vec3 m_PickOffset{0, 0.2f, 0};    ///< How far it rises from where it was grabbed.
  bool m_LockPickPosition = false;  ///< Instead, the finger ends up at `m_PickOffset` from its position.
  Vec3 m_StartDragPosition;
  Vec3 m_StartDragOffset;  ///< From its position to the finger.
  bool m_StartedOffset = false;

  int m_LimiterCount = 0;
  bool m_LimitRadius = false;  ///< Tethered, whatever the count.
  Handle<SceneObject> m_CenterObj;
  float m_Radius = 0;
  bool m_LimitBorder = false;
  Vec2 m_MinXY, m_MaxXY;  ///< In the world.

 private:
  float DraggedDistance() const { return Distance2D(Position(), m_StartDragPosition); }
};

}  // namespace game
