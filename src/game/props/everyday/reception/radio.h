#pragma once

#include "engine/audio/audio_source.h"
#include "game/world/objects/interactable_object.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Each press tunes to the next station, and the one after the last switches it off.
class Radio : public InteractableObject {
 public:
  DECLARE_TYPE(Radio, InteractableObject);

  void OnStart() override;
  void OnActivated() override;
  void ActionDown(Vec3 pointer) override;

  // One of each for a station
  std::vector<AudioClipPtr> m_Sounds;
  std::vector<Color> m_Colors;  ///< Of the notes that fly from the child "Particle2".
  std::vector<Handle<SpriteRenderer>> m_SpritesOn, m_SpritesOff;

 private:
  static constexpr int kOff = -1;

  void PlayStation();
  void SwitchOff();

  int m_Index = kOff;
  Handle<AudioSource> m_Audio;
  Handle<ParticleSystem> m_Particle;
};

}  // namespace game
