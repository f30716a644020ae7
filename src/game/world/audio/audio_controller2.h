#pragma once

#include "engine/audio/audio_source.h"
#include "game/game.h"
#include "services/sound/interval_mover.h"

namespace game {

class AudioElement;

/// Fades one sound of `SoundManager2` in and out, and destroys its object when it is over. A paused sound
/// costs nothing: its source is disabled and its routine has ended.
class AudioController2 : public Component {
 public:
  DECLARE_TYPE(AudioController2, Component);
  static constexpr float DefaultPauseTime = 0.5f;
  static constexpr float DefaultVolumeTime = 0.5f;

  /// A factor on all these sounds, which the sound switch sets to 1 or 0.
  static float& globalMusicVolume();

  void Init(std::weak_ptr<AudioElement> parent);

  void SetInitMaxVolume(float volume) { m_VolumeMover.SetInitial(volume); }
  /// Gets there with a fade.
  void SetMaxVolume(float volume) { m_VolumeMover.Set(volume); }
  void SetMaxVolumeInterpolationTime(float seconds) { m_VolumeMover.SetTime(seconds); }
  void SetStopPauseInterpolationTime(float seconds) { m_PauseStopVolumeMover.SetTime(seconds); }
  void SetPitch(float pitch);
  void SetPan(float pan);
  void RandomTime();

  void Pause(bool pause);
  /// Sets the pause level without a fade, and leaves the sound waiting for a `Pause(false)`.
  void InitialPause(bool pause);
  /// Fades out for good.
  void Stop();
  void ResumeAudio();

  void OnActivated() override { ResumeAudio(); }
  void OnDestroyed() override;

 private:
  using IntervalMover = services::IntervalMover;

  Routine Run();
  bool HasFadedOut() const;
  void ApplyVolume();

  std::weak_ptr<AudioElement> m_Parent;
  Handle<AudioSource> m_Source;
  float m_TimeToPlay = 0;
  bool m_Initialized = false;
  bool m_ControllMoverFinish = false;
  IntervalMover m_PauseStopVolumeMover{IntervalMover::kFull, DefaultPauseTime, true};
  IntervalMover m_VolumeMover{IntervalMover::kFull, DefaultVolumeTime, false};
};

}  // namespace game
