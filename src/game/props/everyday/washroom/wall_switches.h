#pragma once

// What a tap switches on and off on the washroom's wall.

#include "engine/audio/audio_source.h"
#include "game/world/objects/interactable_object.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// The light switch.
class WCLight : public InteractableObject {
 public:
  DECLARE_TYPE(WCLight, InteractableObject);

  void ActionClick(Vec3 pointer) override;

  bool m_On = true;
  Handle<SceneObject> m_spriteOn, m_spriteOff, m_Darkness;
  AudioClipPtr m_SoundOn, m_SoundOff;
};

/// Blows from one tap to the next.
class HandDryer : public InteractableObject {
 public:
  DECLARE_TYPE(HandDryer, InteractableObject);

  void ActionClick(Vec3 pointer) override;

  Handle<ParticleSystem> m_Wind;
};

}  // namespace game
