#pragma once

#include "game/world/objects/extra_events.h"
#include "game/world/objects/ordered_object.h"
#include "game/world/shortcuts.h"

namespace game {

class GravityObject;

/// A thing that a finger can press, hold, release and tap. Each of those also runs the nearest of the
/// handlers that other objects have registered on it, which is how a holder takes what is let go beside it. A
/// `pointer` is a pixel of the screen.
class InteractableObject : public OrderedObject {
 public:
  DECLARE_TYPE(InteractableObject, OrderedObject);
  /// A shorter press is a tap, in seconds.
  static constexpr float kClickTime = 0.3f;

  virtual void ActionDown(Vec3 pointer);
  virtual void ActionUp(Vec3 pointer);
  /// Every frame while it is held.
  virtual void ActionStay(Vec3 pointer);
  virtual void ActionClick(Vec3 pointer);
  virtual bool CanClick();

  void SetPressed(bool value);
  /// Switches the colliders too.
  void EnableInteraction(bool value);

  // These work on the tables of the object's first `InteractableObject`, so that a handler runs once.
  void AddEvent(ActionType type, Handle<SceneObject> key, ActionDelegate action, float distance);
  void RemoveEvent(ActionType type, Handle<SceneObject> key);
  void RemoveAllEvents(ActionType type);
  void RemoveAllEvents();
  bool IsKeyExists(ActionType type, Handle<SceneObject> key) const;

  /// The handler whose key is nearest; of equals, the oldest. With `use_raycast`, a 3D collider hides a key.
  ActionDelegate GetClosestEvent(const ExtraEvents& table, bool ignore_distance, bool use_raycast) const;

  /// `m_GravityObj`, or else the object's own, if it has one.
  Handle<GravityObject> m_GravityObject() const;

  Handle<GravityObject> m_GravityObj;
  bool m_IsHolding = false;  ///< A holding line has it.
  bool m_CanInteract = true;
  bool m_Pressed = false;
  float m_PressedTime = 0;
  ExtraEvents m_ExtraDownEvent, m_ExtraUpEvent, m_ExtraClickEvent, m_ExtraHoldEvent;

 private:
  ExtraEvents& SharedTable(ActionType type) const;
  bool CanSee(const SceneObject& target) const;
};

}  // namespace game
