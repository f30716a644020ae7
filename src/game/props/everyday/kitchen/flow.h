#pragma once

#include "engine/math/layer_mask.h"
#include "engine/particles/particle_system.h"
#include "game/game.h"
#include "game/world/audio/sound_types.h"

namespace game {

/// The particles on the child of that name.
Handle<ParticleSystem> ParticlesAt(const SceneObject& object, std::string_view child);

/// What stands just below a spout, on one of those layers.
Handle<SceneObject> ObjectUnder(const ParticleSystem& stream, LayerMask layers);

/// A stream and its sound, on for as long as this lives. As a local of a routine it also ends when the
/// routine is cut short, as when the child leaves the floor.
class Flow {
 public:
  explicit Flow(Handle<ParticleSystem> stream);
  Flow(Handle<ParticleSystem> stream, CustomSoundType sound);
  Flow(const Flow&) = delete;
  Flow& operator=(const Flow&) = delete;
  ~Flow();

 private:
  Handle<ParticleSystem> stream_;
  Handle<SceneObject> sound_;
};

}  // namespace game
