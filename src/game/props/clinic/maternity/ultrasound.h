#pragma once

// The ultrasound machine's keyboard and probe.

#include <vector>

#include "engine/audio/audio_source.h"
#include "game/world/objects/interactable_object.h"

namespace engine {
class Animator;
}

namespace game {

class TweenSpriteColor;
class UITweener;

/// The keyboard: a press flashes one of its lights at random, with that light's click.
class EchoscopeClicks : public InteractableObject {
 public:
  DECLARE_TYPE(EchoscopeClicks, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;

  std::vector<Handle<TweenSpriteColor>> m_Lights;
  std::vector<AudioClipPtr> m_Sounds;  ///< One for each light.

 private:
  Handle<AudioSource> m_Audio;
};

/// The probe: the machine scans while it is held.
class BabyScanner : public InteractableObject {
 public:
  DECLARE_TYPE(BabyScanner, InteractableObject);

  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  Handle<UITweener> m_Tween;                       ///< Runs on from where it is.
  Handle<UITweener> m_Tween1, m_Tween2, m_Tween3;  ///< Rewound at each press.
  Handle<Animator> m_Animator;
  Handle<EchoscopeClicks> m_Echoscope;
  Handle<SceneObject> m_Monitor, m_MonitorLines;  ///< The screen at rest, and while it scans.

 private:
  void ShowScan(bool scanning);
  Routine PlayBeeps();

  RoutineHandle m_Routine;
};

}  // namespace game
