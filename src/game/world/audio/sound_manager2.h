#pragma once

#include "game/world/audio/audio_element.h"
#include "game/world/audio/data_sound_manager.h"
#include "library/util/instance_behaviour.h"

namespace game {

/// The keys of `SoundManager2`'s sounds.
namespace Sounds {
inline constexpr char kNull[] = "P_Null";
inline constexpr char kMenuNoise[] = "1";
inline constexpr char kMenuMusic[] = "2";
}  // namespace Sounds

/// The key of a sound. A text converts to one.
struct SoundType {
  SoundType(std::convertible_to<std::string> auto key) : m_SoundEnum(std::move(key)) {}
  bool IsNull() const { return m_SoundEnum.empty(); }

  std::string m_SoundEnum;
};

/// Makes sounds that fade in and out, such as the menu's music. `Sounds::kNull` gives no element.
class SoundManager2 : public InstanceBehaviour<SoundManager2> {
 public:
  DECLARE_TYPE(SoundManager2, InstanceBehaviour);

  /// Nothing plays until the element's first `Pause(false)`.
  AudioElementPtr CreateAudioLoop(const SoundType& type, Handle<SceneObject> parent,
                                  const AudioParameters& parameters = {}) const;
  AudioElementPtr CreateAudio(const SoundType& type, float delay, bool loop, Handle<SceneObject> parent,
                              bool in_game, const AudioParameters& parameters = {}) const;

  /// These reach every sound directly under `parent`, loops too.
  static void StopEveryNotLoopedAudio(Handle<SceneObject> parent);
  static void DestroyEveryNotLoopedAudio(Handle<SceneObject> parent);

  AudioClipPtr GetClip(const std::string& type) const { return m_Parameters.GetCustomSound(type); }
  const DataSoundManager& GetParameters() const { return m_Parameters; }
  static bool IsMusicEnabled();

 private:
  AudioElementPtr NewElement(const SoundType& type, float delay, bool loop, Handle<SceneObject> parent,
                             const AudioParameters& parameters) const;

  DataSoundManager m_Parameters;
  Handle<AudioSource> m_AudioShot;
};

}  // namespace game
