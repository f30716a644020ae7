#pragma once

#include "game/world/objects/gravity_object.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class TweenPosition;
class TweenRotation;

/// Sprays foam while it is held. Let go near its bracket, it glides back there.
class FireExtinguisher : public GravityObject {
 public:
  DECLARE_TYPE(FireExtinguisher, GravityObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  void EnableTweenRotation(bool open);
  void EnableTweenReturn();

  bool m_InTrigger = false;  ///< It is in its holder's zone.

 private:
  void Spray(bool on);

  Vec3 m_StartPosition;
  Handle<SceneObject> wall_;
  Handle<ParticleSystem> m_Particles;
  Handle<TweenRotation> m_TweenRotation;
  Handle<TweenPosition> m_TweenReturn;
};

/// The zone around the extinguisher's bracket.
class FireExtinguisherHolder : public Component {
 public:
  DECLARE_TYPE(FireExtinguisherHolder, Component);

  /// Whether `thing` is an extinguisher that this zone calls back to its bracket.
  static bool Fits(const SceneObject& thing);

  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;
};

}  // namespace game
