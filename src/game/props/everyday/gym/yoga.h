#pragma once

// The yoga corner.

#include "game/props/clinic/handling/patient.h"
#include "game/world/holders/animation_snapper.h"
#include "game/world/objects/gravity_object.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

/// Base of the seats on which everyone who sits down takes the next pose.
class YogaSnapper : public AnimationSnapper {
 public:
  DECLARE_TYPE(YogaSnapper, AnimationSnapper);

  void OnReleased(Snapper& thing) override;

  std::vector<Rect> m_ColliderSettings;  ///< For each pose, the offset and size of the occupant's collider.

 protected:
  /// Shows the next pose through that integer of the occupant's animator, and gives its index.
  int TakeNextPose(const Snapper& occupant, std::string_view parameter);

  int m_Random = 0;  ///< The latest pose.

 private:
  ColliderSwap m_InitColliderSettings;
};

/// The seat on the ball, which is its parent and gives under the weight.
class YogaBallSnapper : public YogaSnapper {
 public:
  DECLARE_TYPE(YogaBallSnapper, YogaSnapper);

  void OnActivated() override;
  void OnSnapped(Snapper& thing) override;
  void OnReleased(Snapper& thing) override;

 private:
  Handle<Animator> m_Animator;
};

/// The carpet, on which people close their eyes, and in two of the poses hum and glow.
class YogaCarpetSnapper : public YogaSnapper {
 public:
  DECLARE_TYPE(YogaCarpetSnapper, YogaSnapper);

  void OnStart() override;
  void OnActivated() override;
  void OnSnapped(Snapper& thing) override;
  void OnReleased(Snapper& thing) override;

  Handle<ParticleSystem> m_Particle;

 protected:
  void PlaySnapSound() override;

 private:
  Handle<AudioSource> m_Audio;
};

/// A big soft ball, which bounces if it is dropped from high enough.
class YogaBall : public GravityObject {
 public:
  DECLARE_TYPE(YogaBall, GravityObject);

  void ApplyGravity(bool with_sound) override;
};

}  // namespace game
