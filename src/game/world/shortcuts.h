#pragma once

// What nearly every prop wants of the world, in one call each. The rest is reached through `App::Instance()`.

#include <memory>

#include "engine/scene/component.h"
#include "game/game.h"
#include "game/world/audio/sound_types.h"
#include "game/world/scenery/particle_type.h"

namespace engine {
class AudioClip;
}

namespace game {

void PlaySound(PickSoundType sound);
void PlaySound(DropSoundType sound);
void PlaySound(CustomSoundType sound);
void PlaySound(CustomSoundType sound, float delay);
void PlaySound(std::shared_ptr<AudioClip> clip);

/// A puff at a place in the world, for two seconds.
void CreateParticle(ParticleType type, Vec3 position);

/// The object under which a floor's loose things belong. An index out of range gives the nearest floor.
SceneObject& FloorObject(int floor);
SceneObject& CurrentFloorObject();

/// Places, turns and scales an object within its parent.
void SetLocalPose(SceneObject& object, Vec3 position, Vec3 degrees, Vec3 scale);

/// The point of the world under a pixel of the screen, at z 0.
Vec3 PointerToWorld(Vec3 pointer);

}  // namespace game
