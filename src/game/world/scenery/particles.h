/*
 * Places copies of effect templates either in the world or under a parent, with the template's own
 * scale or a given one.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/game.h"
#include "game/world/scenery/particle_type.h"

namespace game {

/// Makes one-shot effects, each of which is destroyed after `seconds`.
class Particles : public Component {
 public:
  DECLARE_TYPE(Particles, Component);
  static constexpr float kUsualLife = 2;

  void CreateParticle(ParticleType type, Vec3 position, float seconds = kUsualLife);
  void CreateParticle(ParticleType type, Vec3 local_position, Handle<SceneObject> parent,
                      float seconds = kUsualLife);
  void CreateParticle(ParticleType type, Vec3 local_position, Vec3 local_scale, Handle<SceneObject> parent,
                      float seconds = kUsualLife);

 private:
  const SceneObject& TemplateOf(ParticleType type) const {
    // The enum's value is the index, so the list must keep the order of ParticleType: MagicDustRed
    // is 2 and takes the third entry. A list that is too short makes at() throw.
    return *m_Particles.at(static_cast<size_t>(type));
  }

  std::vector<Handle<SceneObject>> m_Particles;
};

}  // namespace game
