/*
 * Plays clips through the manager's own source, or on a clone of a template object when the caller
 * needs a sound to control. Enum keys are first turned into clips through three maps, with null
 * for a missing key. OnCreate has to run before the first sound, since it finds the source and
 * registers the instance.
 */
#include "game/world/audio/sound_manager.h"

namespace game {
namespace {

struct LastCreated {
  Handle<SoundManager> manager;
};

template <class Type>
AudioClipPtr Find(const std::map<Type, AudioClipPtr>& table, Type type) {
  const auto slot = table.find(type);
  return slot == table.end() ? nullptr : slot->second;
}

}  // namespace

DEFINE_TYPE(SoundManager) {
  FIELD(m_PickSounds);
  FIELD(m_DropSounds);
  FIELD(m_CustomSounds);
  FIELD(m_AudioShot);
}

Handle<SoundManager> SoundManager::Instance() {
  return AppWide<LastCreated>().manager;
}

void SoundManager::OnCreate() {
  AppWide<LastCreated>().manager = this;
  m_Source = GetComponent<AudioSource>();
}

void SoundManager::PlayOneShot(AudioClipPtr clip) {
  m_Source->PlayOneShot(std::move(clip));
}

Handle<SceneObject> SoundManager::CreateAudioShot(AudioClipPtr clip, bool loop) {
  return CreateAudioShot(std::move(clip), m_AudioShot->Volume(), loop);
}

Handle<SceneObject> SoundManager::CreateAudioShot(AudioClipPtr clip, float volume, bool loop) {
  if (!clip) return nullptr;
  const Handle<AudioSource> shot = Instantiate(*m_AudioShot, Owner());
  shot->SetClip(clip);
  shot->SetVolume(volume);
  shot->SetLoop(loop);
  shot->Play();
  // A 2-second clip's object goes after 2 seconds, while a looping one is left for the caller to
  // destroy.
  if (!loop) Destroy(shot->Owner(), clip->Length());
  return shot->Owner();
}

AudioClipPtr SoundManager::ClipOf(PickSoundType type) const {
  return Find(m_PickSounds, type);
}

AudioClipPtr SoundManager::ClipOf(DropSoundType type) const {
  return Find(m_DropSounds, type);
}

AudioClipPtr SoundManager::ClipOf(CustomSoundType type) const {
  return Find(m_CustomSounds, type);
}

Routine SoundManager::PlayLater(AudioClipPtr clip, float delay) {
  // The clip was looked up before the wait, so a later change to the maps does not alter what
  // plays.
  co_await Seconds(delay);
  PlayOneShot(clip);
}

}  // namespace game
