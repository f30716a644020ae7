#pragma once

// Brushing teeth, and getting new ones.

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "game/props/clinic/handling/rubbing_noise.h"
#include "game/world/characters/character_trigger.h"
#include "game/world/characters/mouths.h"
#include "game/world/mounts/mount_refactor.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Foams while it is held, and is louder the faster it is scrubbed, until its paste is used up.
class ToothBrush : public InteractableObject {
 public:
  DECLARE_TYPE(ToothBrush, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionStay(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  /// Gives whether that is a change.
  bool EnableToothPaste(bool value);

 private:
  void Scrub();
  void StopFoaming();

  bool m_HasToothpaste = true;
  Handle<SceneObject> m_Toothpaste;
  Handle<AudioSource> m_Audio;
  Handle<ParticleSystem> m_Particle;
  float m_BrushTimer = 0;
  RubbingNoise scrubbing_{0.5f, 1};
};

/// Puts paste on a dry brush that it is held against.
class Toothpaste : public InteractableObject {
 public:
  DECLARE_TYPE(Toothpaste, InteractableObject);

  void OnContactEnter(Collider& other) override;

 private:
  Handle<SceneObject> m_AudioObject;  ///< The squeeze, while it sounds.
};

/// New teeth, which give their wearer another set of mouths.
class ToothMount : public MountRefactor, public IToothTool {
 public:
  DECLARE_TYPE(ToothMount, MountRefactor);

  void OnStart() override;
  void ApplyMountVisual(CharacterTrigger& trigger) override;
  void ResetVisual(CharacterTrigger& trigger) override;

  std::vector<SpritePtr> m_MouthSprites;

 private:
  float m_AwakeTime = 0;
};

/// The part of a mouth that takes new teeth.
class MouthToothTrigger : public CharacterTrigger {
 public:
  DECLARE_TYPE(MouthToothTrigger, CharacterTrigger);
};

}  // namespace game
