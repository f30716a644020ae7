#pragma once

// The eye chart. Its two components share an object.

#include "engine/audio/audio_source.h"
#include "game/world/objects/interactable_object.h"

namespace game {

/// The chart's plug, which switches its light at every release.
class EyeBoardPowerPlug : public InteractableObject {
 public:
  DECLARE_TYPE(EyeBoardPowerPlug, InteractableObject);

  void OnStart() override;
  void ActionUp(Vec3 pointer) override;

  AudioClipPtr m_SoundOn, m_SoundOff;
  bool m_On = true;

 private:
  Handle<AudioSource> m_Audio;
};

/// The chart's light, which is the child "ON".
class EyeBoardToggle : public InteractableObject {
 public:
  DECLARE_TYPE(EyeBoardToggle, InteractableObject);

  void OnActivated() override;

  void DelayedToggle(bool state, float delay);
  void Toggle();

  bool m_State = false;  ///< What it is about to be.
  bool m_On = false;
};

}  // namespace game
