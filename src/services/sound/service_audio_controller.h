#pragma once

#include "engine/audio/audio_source.h"
#include "services/sound/audio_parameters.h"
#include "services/sound/interval_mover.h"

namespace services {

class ServiceAudioElement;

/// Runs one sound of the sound service: waits out its delay, loads it, fades it, and destroys its object
/// afterwards.
class ServiceAudioController : public Component {
 public:
  DECLARE_TYPE(ServiceAudioController, Component);
  static constexpr float DefaultPauseTime = 0.3f;
  static constexpr float kDefaultDistance = 12;

  void Init(std::weak_ptr<ServiceAudioElement> parent, std::string audio_name);

  void SetVolume(float volume, AudioVolumeType type);
  void SetVolumeInterpolationTime(float seconds, AudioVolumeType type) {
    LevelOf(type).mover.SetTime(seconds);
  }
  void SetStopPauseInterpolationTime(float seconds) { m_PauseStopVolumeMover.SetTime(seconds); }
  void SetPitch(float pitch) { m_Source->SetPitch(std::max(pitch, 0.f)); }
  void SetLoop(bool loop) { m_Source->SetLoop(loop); }
  bool IsLoop() const { return m_Source->Loops(); }
  void SetDelay(float seconds) { m_Delay = seconds; }
  void SetMusic(bool music) { m_Music = music; }
  void SetGui(bool gui) { m_NoDistance = gui; }
  void SetDistancePrm(float distance);
  void SetDistanceMethod(AudioControllerDistanceMethod method);

  /// Fades out and keeps the sound, or fades it back in.
  void Pause(bool pause);
  /// Fades out and ends the sound.
  void Stop();
  /// Starts the sound now, without waiting for the next frame or the delay.
  void Precache();
  /// 0 until the clip is loaded.
  float GetLength() const { return m_Clip ? m_Clip->Length() : 0; }

  void OnFrame() override;

 private:
  struct Level {
    float requested = 1;
    AudioIntervalMover mover{IntervalMover::kFull, DefaultPauseTime, true};
  };

  Level& LevelOf(AudioVolumeType type) { return levels_.at(static_cast<size_t>(type)); }
  void LoadClip();
  float DistanceFactor() const;
  void JumpToDistance();
  void ApplyVolume();
  void SelfDestroy();

  std::weak_ptr<ServiceAudioElement> m_Parent;
  std::string m_AudioName;
  Handle<AudioSource> m_Source;
  AudioClipPtr m_Clip;
  float m_Delay = 0;
  bool m_Stoping = false;
  bool m_Pausing = false;
  std::array<Level, 3> levels_;
  AudioIntervalMover m_PauseStopVolumeMover{IntervalMover::kFull, DefaultPauseTime, true};
  float m_DistancePrm = kDefaultDistance;
  AudioControllerDistanceMethod m_DistanceMethod = AudioDistanceMethods::Distance_OnDistance_AudioMethod;
  bool m_NoDistance = false;
  bool m_Music = false;
};

}  // namespace services
