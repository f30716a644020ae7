#pragma once

// What there is to watch and to read while one waits.

#include "engine/audio/audio_source.h"
#include "game/world/mounts/animating_mount.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// Shows either the programme or the dark screen.
class TVScreen : public Component {
 public:
  DECLARE_TYPE(TVScreen, Component);

  void TurnOn() { Show(true); }
  void TurnOff() { Show(false); }

  Handle<SceneObject> m_On, m_Off;

 private:
  void Show(bool on);
};

/// Switches the `TVScreen` beside it at every release, however long the press was.
class TVToggle : public InteractableObject {
 public:
  DECLARE_TYPE(TVToggle, InteractableObject);

  void OnStart() override;
  void ActionUp(Vec3 pointer) override;

  bool m_On = false;  ///< Author it to match the screen.
  AudioClipPtr m_SoundOn, m_SoundOff;

 private:
  Handle<AudioSource> m_Audio;
};

/// A magazine, with one picture for lying about, one for being carried and one for being read.
class Magazine : public AnimatingMount {
 public:
  DECLARE_TYPE(Magazine, AnimatingMount);
  enum class SpriteType { Ground, Picked, Mounted };

  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  void ResetVisual(CharacterTrigger& trigger) override;

  void EnableSprite(SpriteType type);

  std::vector<Handle<SpriteRenderer>> m_Sprites;
};

}  // namespace game
