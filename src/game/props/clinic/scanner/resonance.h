#pragma once

// The resonance scanner, which heals a hurt head while it is on and its bed is far enough in.

#include "engine/audio/audio_source.h"
#include "game/props/clinic/handling/patient.h"
#include "game/world/holders/animation_snapper.h"

namespace engine {
class Animator;
}

namespace game {

class AudioController;
class ResonanceButton;
class UITweener;

/// A lever that scrubs an animator state while it is held, one way until the stop and then back. It slides
/// the scanner's bed, and raises the surgery's.
class ResonanceChairHorizontal : public InteractableObject {
 public:
  DECLARE_TYPE(ResonanceChairHorizontal, InteractableObject);
  /// Each is also the value at which that way ends.
  enum class MoveDirection { Down, Up };

  void OnStart() override;
  void OnActivated() override;
  void ActionDown(Vec3 pointer) override;
  void ActionStay(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  /// Whether a bed that it slides has its patient's head in the scanner.
  bool IsSlidIn() const { return m_Value > 0.3f; }

  MoveDirection m_MovingDirection = MoveDirection::Up;
  Handle<Animator> m_Anim;
  std::string m_AnimName = "Height";
  int m_AnimLayer = 0;
  float m_Speed = 0.1f;  ///< Of `m_Value`, in a second.
  float m_Value = 0.1f;
  Handle<AnimationSnapper> m_Snapper;
  std::string m_BlendName;  ///< The float of the patient's animator that follows `m_Value`.
  Handle<ResonanceButton> m_Resonance;
  Handle<SceneObject> m_ParticlePos;  ///< Where the stop sparkles, if it does.

 private:
  void ShowValue();
  void ReachStop();
  void HealOnce();

  Handle<AudioSource> m_Audio;
  bool m_TriggeredHeal = false, m_Limit = false;  ///< During this hold.
};

/// The scanner's bed.
class ResonanceBedSnapper : public AnimationSnapper {
 public:
  DECLARE_TYPE(ResonanceBedSnapper, AnimationSnapper);

  void OnStart() override;
  void OnSnapped(Snapper& thing) override;
  void OnReleased(Snapper& thing) override;

  Rect m_ColliderSettings;
  Handle<SceneObject> m_XraySprite;  ///< The scan, shown while somebody lies here.
  Handle<ResonanceButton> m_Resonance;
  Handle<ResonanceChairHorizontal> m_Button;

 private:
  ColliderSwap m_InitColliderSettings;
};

/// The scanner's power button, with its lights, hum and beeps.
class ResonanceButton : public InteractableObject {
 public:
  DECLARE_TYPE(ResonanceButton, InteractableObject);

  void OnStart() override;
  void OnActivated() override;
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  bool m_On = false;
  Handle<SceneObject> m_LightsOn, m_LightsOff;
  Handle<SceneObject> m_MonitorLines, m_MonitorFace;  ///< Shown while on, and while off.
  Handle<UITweener> m_Tween;                          ///< Runs while on.
  Handle<SceneObject> m_Button;
  Vec3 m_ButtonInitPosition, m_ButtonPressPosition;
  Handle<AudioSource> m_Source, m_BeepsSource;
  std::vector<AudioClipPtr> m_Beeps;
  Handle<ResonanceChairHorizontal> m_MoveButton;
  Handle<ResonanceBedSnapper> m_Snapper;

 private:
  Routine ProcessSound(bool on);
  Routine PlayBeeps();

  Handle<AudioController> m_AudioCont;
};

}  // namespace game
