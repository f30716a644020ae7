#pragma once

#include "game/world/objects/object_bottom.h"
#include "game/world/objects/z_layer.h"

namespace game {

class CameraControll;

/// Base of everything that is placed in the hospital. It knows its floor, and takes its depth from where it
/// stands there: further right and further down is in front.
class OrderedObject : public Component {
 public:
  DECLARE_TYPE(OrderedObject, Component);
  static constexpr int kNoFloor = -1;

  void OnStart() override;

  /// The floor that it was given, or else the one that it is on.
  virtual int m_Floor() const;
  /// Sets it on every `OrderedObject` of this object, as the other setters of the object model do.
  virtual void SetFloor(int floor);
  /// Sets it on everything that this object carries or wears too, which has come to that floor with it.
  void SetFloorOfAll(int floor);
  /// Takes the floor at `point`, if there is one.
  void FindFloor(Vec3 point);
  int GetFloor(Vec3 point) const;

  /// A floor's rectangle; an index out of range gives the nearest floor's.
  Rect GetCorners(int floor) const;
  /// `point`, moved so that the collider would stay inside `corners`.
  Vec3 LimitColliderBounds(Rect corners, Vec3 point) const;
  static Vec3 LimitCameraBounds(Rect corners, Vec3 point);

  /// `point` with its depth, kept inside the floor that it lies on, which becomes the object's floor.
  virtual Vec3 GetOrderedPosition(Vec3 point, ZLayer layer);
  /// The same within the floor that the object has.
  Vec3 GetOrdered(Vec3 point, ZLayer layer) const;
  /// Moves to its ordered position, counting the depth from its parent's.
  void OrderObject(ZLayer layer);
  void EnableOrder(bool value);

  CameraControll& m_CameraControll() const;
  /// An object that was authored without one gets the default.
  ObjectBottom& m_Bottom() const;

  int m_PFloor = kNoFloor;
  bool m_CanOrder = true;
  bool m_DontUseGravityOnStart = true;  ///< At the start it is ordered where it stands, and does not fall.

 protected:
  /// Writes a field on every component of this object that has it.
  template <class Class, class Value>
  void SetOnAll(Value Class::*field, Value value) {
    for (const Handle<Class>& component : GetComponents<Class>()) (*component).*field = value;
  }

 private:
  // Found once rather than on every move.
  mutable Handle<ObjectBottom> bottom_;
  mutable Handle<Collider> collider_;
};

}  // namespace game
