#pragma once

#include <map>

#include "engine/audio/audio_source.h"
#include "game/world/audio/sound_types.h"
#include "game/world/main_component.h"

namespace game {

/// Plays the short sounds of the play world. A sound that has no clip is silently left out.
class SoundManager : public MainComponent {
 public:
  DECLARE_TYPE(SoundManager, MainComponent);

  /// The last one created.
  static Handle<SoundManager> Instance();

  /// Takes any of the three sound types.
  template <class Type>
  requires std::is_enum_v<Type>
  void PlayOneShot(Type type) { PlayOneShot(ClipOf(type)); }
  template <class Type>
  requires std::is_enum_v<Type>
  void PlayOneShot(Type type, float delay) { StartRoutine(PlayLater(ClipOf(type), delay)); }
  void PlayOneShot(AudioClipPtr clip);

  /// A sound on an object of its own, which can be moved, changed or destroyed. Unless it loops, it destroys
  /// itself after the clip's length.
  Handle<SceneObject> CreateAudioShot(CustomSoundType type) { return CreateAudioShot(ClipOf(type)); }
  Handle<SceneObject> CreateAudioShot(AudioClipPtr clip, bool loop = false);
  Handle<SceneObject> CreateAudioShot(AudioClipPtr clip, float volume, bool loop);

  void OnCreate() override;

 private:
  AudioClipPtr ClipOf(PickSoundType type) const;
  AudioClipPtr ClipOf(DropSoundType type) const;
  AudioClipPtr ClipOf(CustomSoundType type) const;
  Routine PlayLater(AudioClipPtr clip, float delay);

  std::map<PickSoundType, AudioClipPtr> m_PickSounds;
  std::map<DropSoundType, AudioClipPtr> m_DropSounds;
  std::map<CustomSoundType, AudioClipPtr> m_CustomSounds;
  Handle<AudioSource> m_AudioShot;
  Handle<AudioSource> m_Source;
};

}  // namespace game
