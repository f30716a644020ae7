#pragma once

// The treadmill.

#include "engine/audio/audio_source.h"
#include "game/world/holders/animation_snapper.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class HeartBeatClip;
class MoveUV;

/// The treadmill's front panel. Each press steps the belt through four speeds and back to a stop.
class RunTrackButton : public InteractableObject {
 public:
  DECLARE_TYPE(RunTrackButton, InteractableObject);
  static constexpr int kTopSpeed = 4;

  void OnStart() override;
  void OnActivated() override;
  void ActionDown(Vec3 pointer) override;

  void SetCharacter(Handle<Character> c) { m_Character = c; }
  /// Lets the runner's legs keep up with the belt.
  void ApplySpeed();
  /// Starts the hum that suits the speed and the load, or stops it.
  void ChooseSound();

  float m_TargetSpeed = 0;
  float m_CurrentSpeed = 0;  ///< Trails the target.
  Handle<Character> m_Character;
  Handle<MoveUV> m_TextureOffset;
  std::vector<AudioClipPtr> m_AClips;  ///< For each speed from 1: with a runner, then without.
  Handle<HeartBeatClip> m_HeartClip;
  Handle<ParticleSystem> m_WindParticle;
  Handle<SceneObject> needle;  ///< Of the dial; upright at half speed.

 private:
  Routine ChangeSpeed(float target);
  void ShowWind();

  RoutineHandle m_Process;
  Handle<AudioSource> m_Audio;
};

/// The runner's place on the belt. Its child "RunTrackFront" has the button.
class RunTrackSnapper : public AnimationSnapper {
 public:
  DECLARE_TYPE(RunTrackSnapper, AnimationSnapper);

  void OnStart() override;
  void OnSnapped(Snapper& thing) override;
  void OnReleased(Snapper& thing) override;
  void PlayEmotion(Handle<Character> character) override;

  Handle<Character> m_Character;
  Handle<HeartBeatClip> m_HeartClip;

 private:
  RunTrackButton& SpeedButton();
  void SetRunner(Handle<Character> runner);

  Handle<RunTrackButton> m_SpeedButton;
};

}  // namespace game
