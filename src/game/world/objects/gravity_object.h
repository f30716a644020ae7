#pragma once

#include "game/world/objects/moving_object.h"
#include "game/world/tweens/ui_tweener.h"

namespace engine {
class Collider;
}

namespace game {

/// A thing that falls to the ground when it is let go, and sounds of what it is made of. The fall itself is
/// the `GravityManager`'s.
class GravityObject : public MovingObject {
 public:
  DECLARE_TYPE(GravityObject, MovingObject);
  static constexpr int kGroundLayer = 8;

  void OnStart() override;
  /// The start, for a thing that is made in play and cannot wait for it.
  void ManualInit() { OnStart(); }
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  virtual void ApplyGravity(bool with_sound);
  virtual void PickSound() { PlaySound(m_PickSound); }
  virtual void DropSound() { PlaySound(m_DropSound); }
  /// Ends a fall, bounce or slide where it is, without a landing. See `CancelFall` in custody.h.
  virtual void StopMoving();

  void EnableGravity(bool value) { SetOnAll(&GravityObject::m_UseGravity, value); }
  void SetFalling(bool value) { SetOnAll(&GravityObject::m_IsFalling, value); }

  /// From the foot line to the nearest ground below; 0 if one of its points has none.
  float GetGroundDistance() const;
  Handle<SceneObject> GetGroundObject() const;
  /// Rides in `vehicle` until it is next released.
  void MoveToAmbulance(Handle<SceneObject> vehicle);

  PickSoundType m_PickSound = PickSoundType::Pick;
  DropSoundType m_DropSound = DropSoundType::Drop;
  Handle<Collider> m_Collider;  ///< Its own, from the start on.
  bool m_UseGravity = true;
  bool m_DisabledGravity = false;  ///< No fall at all, whatever `m_UseGravity` says.
  bool m_CanRecycle = true;
  bool m_CanChangeFloor = true;   ///< It may land in the elevator.
  bool m_CanChangeParent = true;  ///< It becomes a child of what it lands on.
  bool m_IsFalling = false;
  LayerMask m_Mask = LayerMask::Of(kGroundLayer);
  UITweener::Method m_FallMethod = UITweener::Method::EaseIn;
  UITweener::OnFinished m_HitGroundDelegate;
};

}  // namespace game
