/*
 * Builds AudioElements from a key and a source template, and stops or destroys the sounds beneath
 * a parent. An element comes back through GetClip for its clip, so the manager must exist when the
 * sound is created. CreateAudio creates it at once, while CreateAudioLoop leaves that to the
 * element's first resume.
 */
#include "game/world/audio/sound_manager2.h"

#include "engine/platform/preferences.h"
#include "game/world/audio/audio_controller2.h"

namespace game {
namespace {

// Looks at direct children only and skips those without a controller. The separate list spares
// callers from walking the parent's children while destroying them.
std::vector<Handle<AudioController2>> SoundsUnder(Handle<SceneObject> parent) {
  std::vector<Handle<AudioController2>> sounds;
  if (!parent) return sounds;
  for (const auto& child : parent->Children()) {
    if (const auto sound = child->GetComponent<AudioController2>()) sounds.push_back(sound);
  }
  return sounds;
}

}  // namespace

DEFINE_TYPE(SoundManager2) {
  FIELD(m_Parameters);
  FIELD(m_AudioShot);
}

AudioElementPtr SoundManager2::CreateAudioLoop(const SoundType& type, Handle<SceneObject> parent,
                                               const AudioParameters& parameters) const {
  return NewElement(type, 0, true, parent, parameters);
}

AudioElementPtr SoundManager2::CreateAudio(const SoundType& type, float delay, bool loop,
                                           Handle<SceneObject> parent, bool /*in_game*/,
                                           const AudioParameters& parameters) const {
  AudioElementPtr element = NewElement(type, delay, loop, parent, parameters);
  if (element) element->Create();
  return element;
}

void SoundManager2::StopEveryNotLoopedAudio(Handle<SceneObject> parent) {
  for (const auto& sound : SoundsUnder(parent)) sound->Stop();
}

void SoundManager2::DestroyEveryNotLoopedAudio(Handle<SceneObject> parent) {
  // There is no fade here, unlike with Stop; each controller's OnDestroyed clears its element's
  // handle.
  for (const auto& sound : SoundsUnder(parent)) Destroy(sound->Owner());
}

bool SoundManager2::IsMusicEnabled() {
  // Music counts as on until a value is stored, and a stored value other than 1 means off.
  return Preferences::GetInt("MusicEnabled", 1) == 1;
}

AudioElementPtr SoundManager2::NewElement(const SoundType& type, float delay, bool loop,
                                          Handle<SceneObject> parent,
                                          const AudioParameters& parameters) const {
  if (type.m_SoundEnum == Sounds::kNull) return nullptr;
  auto element = std::make_shared<AudioElement>();
  element->SetParameters(m_AudioShot, parent, type.m_SoundEnum, delay, loop, parameters);
  return element;
}

}  // namespace game
