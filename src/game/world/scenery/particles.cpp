/*
 * Copies the template for an effect type and schedules the copy's destruction in the same call, so
 * a caller has nothing to keep or clean up.
 */
#include "game/world/scenery/particles.h"

namespace game {

DEFINE_TYPE(Particles) {
  FIELD(m_Particles);
}

void Particles::CreateParticle(ParticleType type, Vec3 position, float seconds) {
  Destroy(Instantiate(TemplateOf(type), position), seconds);
}

void Particles::CreateParticle(ParticleType type, Vec3 local_position, Handle<SceneObject> parent,
                               float seconds) {
  // Passing on the template's scale keeps its authored size relative to the new parent.
  CreateParticle(type, local_position, TemplateOf(type).LocalScale(), parent, seconds);
}

void Particles::CreateParticle(ParticleType type, Vec3 local_position, Vec3 local_scale,
                               Handle<SceneObject> parent, float seconds) {
  const Handle<SceneObject> effect = Instantiate(TemplateOf(type), parent);
  effect->SetLocalPosition(local_position);
  effect->SetLocalScale(local_scale);
  Destroy(effect, seconds);
}

}  // namespace game
