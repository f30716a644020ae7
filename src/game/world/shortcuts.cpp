/*
 * Forwards short calls to the sound manager, the App and the main camera. Nothing is checked for
 * null here, so callers must wait until the App and the sound manager exist.
 */
#include "game/world/shortcuts.h"

#include "engine/render/camera.h"
#include "game/world/app.h"
#include "game/world/audio/sound_manager.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/scenery/particles.h"

namespace game {

void PlaySound(PickSoundType sound) {
  SoundManager::Instance()->PlayOneShot(sound);
}
void PlaySound(DropSoundType sound) {
  SoundManager::Instance()->PlayOneShot(sound);
}
void PlaySound(CustomSoundType sound) {
  SoundManager::Instance()->PlayOneShot(sound);
}
void PlaySound(CustomSoundType sound, float delay) {
  SoundManager::Instance()->PlayOneShot(sound, delay);
}
void PlaySound(AudioClipPtr clip) {
  SoundManager::Instance()->PlayOneShot(std::move(clip));
}

void CreateParticle(ParticleType type, Vec3 position) {
  App::Instance()->m_Particles->CreateParticle(type, position);
}

SceneObject& FloorObject(int floor) {
  return App::Instance()->m_Camera->GetFloorObject(floor);
}
SceneObject& CurrentFloorObject() {
  return App::Instance()->GetCurrentFloorObject();
}

// All three values are relative to the parent, so set the parent first if it is to change.
void SetLocalPose(SceneObject& object, Vec3 position, Vec3 degrees, Vec3 scale) {
  object.SetLocalEuler(degrees);
  object.SetLocalScale(scale);
  object.SetLocalPosition(position);
}

// This goes through the main camera; the character strip has a camera of its own and converts its
// pointer in PointerX.
Vec3 PointerToWorld(Vec3 pointer) {
  return WithZ(Camera::Main()->ScreenToWorld(pointer), 0);
}

}  // namespace game
