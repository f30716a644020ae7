#pragma once

// The aquarium's animals. A press sets their animator's trigger "Hide".

#include "game/world/lasting_routine.h"
#include "game/world/objects/interactable_object.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

/// The puffer, which slows down and blows bubbles from its child "Particle".
class FishMad : public InteractableObject {
 public:
  DECLARE_TYPE(FishMad, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;

  Handle<Animator> m_Animator;  ///< Its own unless another is named.
  float m_ParticleTime = 1;     ///< Seconds of bubbles after the last press.

 private:
  Routine Emit();

  Handle<ParticleSystem> bubbles_;
  Handle<AudioSource> m_Audio;
  LastingRoutine bubbling_;
};

/// The octopus, which vanishes in a cloud of ink.
class FishOctopus : public InteractableObject {
 public:
  DECLARE_TYPE(FishOctopus, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;

  Handle<ParticleSystem> m_Emitter, m_Emitter2, m_Emitter3;  ///< Each may be left out.

 private:
  Handle<Animator> m_Animator;
};

/// A shy little fish. It ignores presses until it is back in the state "Idle".
class FishSmall : public InteractableObject {
 public:
  DECLARE_TYPE(FishSmall, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;

 private:
  Handle<Animator> m_Animator;
};

}  // namespace game
