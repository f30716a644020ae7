#pragma once

// The machines that fill cups.

#include <list>

#include "engine/particles/particle_system.h"
#include "game/world/holders/snapper_holder.h"
#include "game/world/lasting_routine.h"

namespace game {

class FillWaterToGlass;
class TweenScale;

/// A water cooler. A tap fills the cup that stands under it, or else a new paper cup.
class WaterDispenser : public InteractableObject {
 public:
  DECLARE_TYPE(WaterDispenser, InteractableObject);

  void OnStart() override;
  void ActionClick(Vec3 pointer) override;

  Color m_Color;
  LayerMask m_MaskWater;

 private:
  Routine CreateCup();
  void HandOutCup();
  void StartFilling(Handle<FillWaterToGlass> cup);
  Routine EnableParticles(Handle<FillWaterToGlass> cup);

  Handle<SceneObject> m_CoffeCupReference;
  Handle<ParticleSystem> m_Particle;
  std::list<LastingRoutine> fills_;
};

/// The slot of a drinks machine, which fills the cup that is put in with the colour of its stream.
class WaterMashineSnapperHolder : public SnapperHolder {
 public:
  DECLARE_TYPE(WaterMashineSnapperHolder, SnapperHolder);

  void OnStart() override;
  void OnContactEnter(Collider& other) override;

  /// A short stream that fills nothing.
  void StartParticles() { StartRoutine(EnableParticles(nullptr)); }

  bool m_Animate = false;
  CustomSoundType m_FillSound = CustomSoundType::Null;
  Handle<ParticleSystem> m_Particle;
  Handle<TweenScale> m_Tween;

 protected:
  void MoveToHolder(SceneObject& thing, Vec3 offset, bool fast) override;

 private:
  bool Holds(Handle<SceneObject> cup) const;
  Routine EnableParticles(Handle<SceneObject> cup);
};

/// The coffee machine's button.
class CoffeMashine : public InteractableObject {
 public:
  DECLARE_TYPE(CoffeMashine, InteractableObject);

  void ActionDown(Vec3 pointer) override;

  Handle<WaterMashineSnapperHolder> m_Coffe;
};

/// A button that runs a stream for a second.
class DrinksMashineButton : public InteractableObject {
 public:
  DECLARE_TYPE(DrinksMashineButton, InteractableObject);

  void ActionClick(Vec3 pointer) override;

  Handle<ParticleSystem> m_Particle;
  CustomSoundType m_SoundRun = CustomSoundType::Null;

 private:
  Routine EnableParticles();
};

}  // namespace game
