#pragma once

#include "engine/audio/audio_source.h"
#include "game/world/mounts/limited_position_mount.h"

namespace engine {
class Animator;
}

// Instruments on a cord that light their machine's monitor while they are worn.
namespace game {

class RunTrackButton;
class RunTrackSnapper;

/// Base of the clip and the needle: shows the monitor's line, number and heart while it is worn.
class MonitoredMount : public LimitedPositionMount {
 public:
  DECLARE_TYPE(MonitoredMount, LimitedPositionMount);

  void ApplyMountVisual(CharacterTrigger& trigger) override;
  void ResetVisual(CharacterTrigger& trigger) override;

  Handle<SceneObject> m_HeartBeatLine, m_NumbersTween, m_HeartTween;

 private:
  void ShowReadings(bool shown);
};

/// A finger clip that makes its monitor beat, the faster the harder its wearer runs.
class HeartBeatClip : public MonitoredMount {
 public:
  DECLARE_TYPE(HeartBeatClip, MonitoredMount);

  void OnFrame() override;
  void ApplyMountVisual(CharacterTrigger& trigger) override;
  void ResetVisual(CharacterTrigger& trigger) override;

  /// Beats for the treadmill's speed if the wearer is its runner, and otherwise as at rest.
  void CheckSounds();
  /// Chooses the heart's sound and the pulse for a running speed from 0 to 4.
  void BeatFor(float speed);

  Handle<RunTrackSnapper> m_RunTrack;  ///< Optional, with its button.
  Handle<RunTrackButton> m_RunTrackSpeed;
  Handle<Animator> m_HBAnimator;
  Handle<AudioSource> m_HeartAudio;
  std::vector<AudioClipPtr> m_HeartSounds;  ///< One for each whole speed.

 private:
  Handle<Character> m_MountChar;
  Handle<Animator> m_CharacterAnimator;
};

/// A drip's needle. While it is worn, its stand, `m_GravityObj`, is tied to it and keeps to its floor.
class DripMount : public MonitoredMount {
 public:
  DECLARE_TYPE(DripMount, MonitoredMount);

  bool CanMount(CharacterTrigger& trigger) override;
  void ApplyMountVisual(CharacterTrigger& trigger) override;
  void ResetVisual(CharacterTrigger& trigger) override;

 private:
  Handle<SceneObject> m_ClothesPart;  ///< The sleeve that would cover it.
  bool m_WasActive = false;
};

}  // namespace game
