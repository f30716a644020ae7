#pragma once

#include "game/props/clinic/handling/rubbing_noise.h"
#include "game/world/holders/snapper.h"

namespace game {

/// A towel, which dries the baby or character that it is rubbed against.
class Towel : public InteractableObject {
 public:
  DECLARE_TYPE(Towel, InteractableObject);

  void OnStart() override;
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  void ActionStay(Vec3 pointer) override;

  Handle<AudioSource> m_CleanSound;
  Handle<SceneObject> m_Particle;  ///< Copied for the sparkle of someone just dried.

 private:
  void Sparkle(const SceneObject& dried);

  Handle<AudioSource> m_Source;
  Handle<Collider> m_Over;
  RubbingNoise rubbing_{0.2f};
};

/// Shows a towel's child "Pressed" from the moment it is picked up, and the folded "Ground" once it lands.
class TowelSnapper : public Snapper {
 public:
  DECLARE_TYPE(TowelSnapper, Snapper);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void EnablePacked(bool value);
};

}  // namespace game
