#pragma once

// The fire, and what cooks over it.

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "game/game.h"

namespace game {

class CanEatFood;
class SnapperHolder;
class TweenScale;

/// A hearth whose flames, the children that flicker by a `TweenScale`, leap up at each log and die down.
class FlameResizer : public Component {
 public:
  DECLARE_TYPE(FlameResizer, Component);

  void OnStart() override;
  void OnFrame() override;
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;

  void IncreaseFlames();
  void DecreaseFlames();
  /// Eases the flames one frame's way towards their size.
  void AppleFlamesSize();

  float m_Multiplier = 0.1f;

 private:
  float m_Timer = 5;  ///< Seconds until the fire next sinks.
  std::vector<Handle<TweenScale>> m_Tweens;
  std::vector<float> m_InitMinValue, m_InitMaxValue;
};

/// Bakes the pizza in its holder while the fire burns high.
class PicaBake : public Component {
 public:
  DECLARE_TYPE(PicaBake, Component);

  void OnStart() override;
  void OnFrame() override;
  void Enable(bool on);

  Handle<FlameResizer> m_Flames;
  Handle<SnapperHolder> m_Snapper;
  Handle<ParticleSystem> m_Particle;

 private:
  Handle<AudioSource> m_Audio;
};

/// A grill, which cooks the food that touches it and smokes while any does.
class HamburgerOven : public Component {
 public:
  DECLARE_TYPE(HamburgerOven, Component);

  /// Whether the grill cooks `thing` when it touches it.
  static bool Grills(const SceneObject& thing);

  void OnStart() override { Enable(!m_Hamburgers.empty()); }
  void OnFrame() override;
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;
  void Enable(bool on);

  Handle<ParticleSystem> m_Particle;
  Handle<AudioSource> m_Audio;
  std::vector<Handle<SceneObject>> m_Hamburgers;
};

/// Shows that a raw food has been cooked: a moment later it browns, and from then on mouths take it.
class CookedLook : public Component {
 public:
  DECLARE_TYPE(CookedLook, Component);

  void OnFrame() override;

  SpritePtr sprite;
  AudioClipPtr sound;
  float seconds = 1;  ///< Left until it browns.

 private:
  Handle<CanEatFood> food_;
};

}  // namespace game
