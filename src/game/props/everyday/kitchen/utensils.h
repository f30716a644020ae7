#pragma once

// Kitchen things that pour or sprinkle while they are held.

#include "engine/particles/particle_system.h"
#include "game/world/objects/gravity_object.h"

namespace game {

/// Base of the utensils whose child "Particle" is off at the start and after every release.
class Utensil : public GravityObject {
 public:
  DECLARE_TYPE(Utensil, GravityObject);

  void OnStart() override;
  void ActionUp(Vec3 pointer) override;

 protected:
  void TiltTo(float degrees);

  Handle<ParticleSystem> m_Particles;
};

/// Tilts and pours while it is held, and fills the cup under its spout.
class TeaPot : public Utensil {
 public:
  DECLARE_TYPE(TeaPot, Utensil);

  void ActionDown(Vec3 pointer) override;
  void ActionStay(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  Color m_Color;
  LayerMask m_MaskWater;
};

/// Tilts and sprinkles while it is held.
class Tomato : public Utensil {
 public:
  DECLARE_TYPE(Tomato, Utensil);

  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  float m_Angle = 35;
};

/// Stops raising flour when it is let go. Another component starts that.
class RollingPin : public Utensil {
 public:
  DECLARE_TYPE(RollingPin, Utensil);
};

}  // namespace game
