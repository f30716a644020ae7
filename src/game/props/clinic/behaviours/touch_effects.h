#pragma once

// Touches that make a sound or a spray.

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "game/props/clinic/handling/rubbing_noise.h"
#include "game/world/objects/interactable_object.h"

namespace game {

/// Its audio source, which should have `play_on_enable`, is on while it is held.
class EnableAudioOnDown : public InteractableObject {
 public:
  DECLARE_TYPE(EnableAudioOnDown, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  Handle<AudioSource> m_Audio;  ///< Its own unless another is named.
};

/// The same, and the faster it is dragged, the louder.
class LoopSoundWhileDragging : public EnableAudioOnDown {
 public:
  DECLARE_TYPE(LoopSoundWhileDragging, EnableAudioOnDown);

  void ActionDown(Vec3 pointer) override;
  void ActionStay(Vec3 pointer) override;

 private:
  RubbingNoise noise_{0.5f, 1};
};

/// Its particles flow while it is held.
class EmitParticlesOnDown : public InteractableObject {
 public:
  DECLARE_TYPE(EmitParticlesOnDown, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  Handle<ParticleSystem> m_Particles;  ///< Its own unless others are named.
};

/// A press plays one of the world's sounds.
class SoundDownObject : public InteractableObject {
 public:
  DECLARE_TYPE(SoundDownObject, InteractableObject);

  void ActionDown(Vec3 pointer) override;

  CustomSoundType m_Sound = CustomSoundType::Null;
};

/// A tap plays its audio source.
class SoundObject : public InteractableObject {
 public:
  DECLARE_TYPE(SoundObject, InteractableObject);

  void OnStart() override;
  void ActionClick(Vec3 pointer) override;

  Handle<AudioSource> m_Source;
};

/// A press, despite the name, plays one of its clips at random.
class SoundOnClick : public InteractableObject {
 public:
  DECLARE_TYPE(SoundOnClick, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;

  std::vector<AudioClipPtr> m_Sounds;
  Handle<AudioSource> m_Audio;
};

/// Tilts while it is held, and drips from its child "Particle".
class DrippingObject : public InteractableObject {
 public:
  DECLARE_TYPE(DrippingObject, InteractableObject);

  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  float m_Angle = 35;
  Handle<ParticleSystem> m_Particles;

 private:
  void SetDripping(bool dripping);
};

}  // namespace game
