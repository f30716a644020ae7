#pragma once

#include "engine/audio/audio_source.h"
#include "game/world/holders/animation_snapper.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class TweenRotation;

/// A tap opens or shuts its lid. While it is open, whoever sits on its chair types.
class Laptop : public InteractableObject {
 public:
  DECLARE_TYPE(Laptop, InteractableObject);

  void OnStart() override;
  void OnActivated() override { EnableParticles(true); }
  void ActionClick(Vec3 pointer) override;

  /// Starts or stops the typing. Nothing happens without a sitter, and nothing starts under a shut lid.
  void EnableParticles(bool typing);

  bool m_Open = false;
  Handle<TweenRotation> m_RotateTween;  ///< Forwards opens the lid.
  AudioClipPtr m_SoundOpen, m_SoundClose;
  Handle<ParticleSystem> m_Particle;
  Handle<Character> m_SittingCharacter;

 private:
  Handle<AudioSource> m_Audio;
};

/// The chair at the laptop.
class ChairSnapperLaptop : public AnimationSnapper {
 public:
  DECLARE_TYPE(ChairSnapperLaptop, AnimationSnapper);

  void OnSnapped(Snapper& thing) override;
  void OnReleased(Snapper& thing) override;

  Handle<Laptop> m_Laptop;
};

}  // namespace game
