#pragma once

#include "engine/audio/audio_source.h"
#include "game/game.h"
#include "game/world/audio/audio_parameter.h"

namespace game {

/// The caller's handle of one sound of `SoundManager2`. Dropping it lets the sound play on.
class AudioElement : public std::enable_shared_from_this<AudioElement> {
 public:
  void SetParameters(Handle<AudioSource> source_template, Handle<SceneObject> target, std::string clip_name,
                     float delay, bool loop, const AudioParameters& parameters);
  /// Applies to the sound if it exists, and otherwise when it is created, in place of any of the same class.
  void SetParameter(std::shared_ptr<const AudioParameter> parameter);

  /// Makes the sound's object and plays it, unless it exists or the key has no clip.
  void Create();
  /// Fades out, or in. A sound that does not exist is created in order to fade in.
  void Pause(bool pause);
  void Stop();
  bool IsFinished() const { return m_Created && !m_Audio; }
  void MarkDestroyed() { m_Audio = nullptr; }

 private:
  Handle<AudioController2> m_Audio;
  Handle<SceneObject> m_TargetTransform;
  Handle<AudioSource> m_Source;
  std::string m_ClipName;
  float m_Delay = 0;
  bool m_Loop = false;
  AudioClipPtr m_Clip;
  AudioParameters m_Parameters;
  bool m_Created = false;
};

using AudioElementPtr = std::shared_ptr<AudioElement>;

}  // namespace game
