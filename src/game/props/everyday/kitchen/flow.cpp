/*
 * Ties a particle stream, and a sound if one is given, to the lifetime of a scoped object, and
 * looks up streams and what lies under them.
 */
#include "game/props/everyday/kitchen/flow.h"

#include "engine/physics/physics.h"
#include "game/world/audio/sound_manager.h"

namespace game {

Handle<ParticleSystem> ParticlesAt(const SceneObject& object, std::string_view child) {
  return object.Find(child)->GetComponent<ParticleSystem>();
}

Handle<SceneObject> ObjectUnder(const ParticleSystem& stream, LayerMask layers) {
  // Starting 0.1 down and running for 0.5, the ray covers 0.1 to 0.6 below the stream.
  return Physics::Raycast(stream.Position() - Vec3(0, 0.1f, 0), {0, -1}, 0.5f, layers).Owner();
}

Flow::Flow(Handle<ParticleSystem> stream) : stream_(stream) {
  stream_->emission = true;
}

Flow::Flow(Handle<ParticleSystem> stream, CustomSoundType sound) : Flow(stream) {
  sound_ = SoundManager::Instance()->CreateAudioShot(sound);
}

Flow::~Flow() {
  if (stream_) stream_->emission = false;
  if (sound_) Destroy(sound_);
}

}  // namespace game
