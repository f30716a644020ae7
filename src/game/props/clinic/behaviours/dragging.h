#pragma once

// How a thing behaves while it is dragged, and where it comes to rest.

#include <optional>

#include "engine/animation/animator.h"
#include "game/props/clinic/behaviours/lines.h"
#include "game/world/objects/gravity_object.h"

namespace game {

/// Passes the touches on its collider to its parent's components.
class ChildCollider : public InteractableObject {
 public:
  DECLARE_TYPE(ChildCollider, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  void ActionStay(Vec3 pointer) override;
  void ActionClick(Vec3 pointer) override;

  std::optional<std::vector<Handle<InteractableObject>>> m_Parent;  ///< All of the parent's unless given.

 private:
  void Forward(void (InteractableObject::*action)(Vec3), Vec3 pointer);
};

/// Takes another object, such as its cord, along to its own depth while it is held.
class OrderOtherObject : public InteractableObject {
 public:
  DECLARE_TYPE(OrderOtherObject, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  void ActionStay(Vec3 pointer) override;

  Handle<SceneObject> m_ObjectToOrder;
  Vec3 m_InitPosition;
  Handle<LineRendererFromPoints> m_Line;

 private:
  bool following_ = false;
};

/// Puts two of its parts back at their first depths when it is let go, and again when it stops rolling.
class KeepInitialPosition : public InteractableObject {
 public:
  DECLARE_TYPE(KeepInitialPosition, InteractableObject);

  void OnStart() override;
  void ActionUp(Vec3 pointer) override;

  Handle<SceneObject> m_Obj1, m_Obj2;
  float m_InitialZ1 = 0, m_InitialZ2 = 0;

 private:
  void RestoreDepths();
};

/// A mobile that spins with the finger, by its animator's "Speed", and then turns on slowly.
class DanglerSpinning : public InteractableObject {
 public:
  DECLARE_TYPE(DanglerSpinning, InteractableObject);

  void ActionStay(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  float m_CurrentSpeed = 0, m_TargetSpeed = 0;
  float m_MaxSpeed = 12;
  Handle<Animator> m_Animator;

 private:
  void SetSpeed(float speed);
  Routine SlowDown();
};

/// A thing on a cord, which tugs it back a little when it is put down at full stretch.
class WiredObject : public GravityObject {
 public:
  DECLARE_TYPE(WiredObject, GravityObject);

  void ActionUp(Vec3 pointer) override;

  Vec2 m_WireWidth;
  Handle<LineRenderer> m_Wire;
};

/// Gives its box collider another size while it is held.
class ResizeCollider : public InteractableObject {
 public:
  DECLARE_TYPE(ResizeCollider, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  Vec2 m_PickedOffset, m_PickedSize;
  Vec2 m_GroundOffset, m_GroundSize;

 private:
  void Resize(Vec2 offset, Vec2 size);
};

/// Topples over as it lands, and with `m_RotateBack` rights itself when it is picked up.
class RotateOnGround : public InteractableObject {
 public:
  DECLARE_TYPE(RotateOnGround, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  virtual void Rotate();
  virtual void RotateBack();

  Vec3 m_Rotation;
  bool m_SmoothRotation = false;
  bool m_RotateBack = false;
  Vec3 m_InitRotation;
};

}  // namespace game
