#pragma once

#include "game/world/objects/gravity_object.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Character;

/// A skateboard, beside its `AnimationSnapper` and `InertableObject`. While it glides its rider has the pose
/// "SkateRide", and its child "Particle2" raises dust.
class SkateRide : public InteractableObject {
 public:
  DECLARE_TYPE(SkateRide, InteractableObject);

  void ActionUp(Vec3 pointer) override;

 private:
  void ShowRiding(Handle<Character> rider, bool riding);
};

/// The joystick of the toy car. While it is held the car drives on, as far as there is ground ahead.
class ToyMashineController : public InteractableObject {
 public:
  DECLARE_TYPE(ToyMashineController, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  void ActionStay(Vec3 pointer) override;
  void MoveCar();
  void CarHit();

  Handle<SceneObject> m_Car, m_WheelL, m_WheelR;
  float m_Dirrection = 1;           ///< 1 is rightwards, -1 leftwards.
  float m_Speed = 3;                ///< Units a second.
  float m_PressedPosition = 0.18f;  ///< The stick's local y while it is held.
  bool m_Hit = false;               ///< The car stands at the end.
  Handle<ParticleSystem> m_ParticleFront;
  LayerMask m_Mask;  ///< What the car drives on.

 private:
  bool HasTrackAhead() const;
  void RunMotor(bool running);

  Vec3 m_InitPosition;
};

}  // namespace game
