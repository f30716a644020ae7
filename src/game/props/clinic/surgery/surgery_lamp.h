#pragma once

#include "engine/audio/audio_source.h"
#include "game/world/objects/interactable_object.h"

namespace game {

class PolygonBuilding;

/// A lamp, or a laser, whose spot of light follows it within a range and whose head turns towards the spot. A
/// child "Sound" loops while it shines. Give it a `MovingObject` to have it dragged.
class SurgeryLamp : public InteractableObject {
 public:
  DECLARE_TYPE(SurgeryLamp, InteractableObject);

  void OnStart() override;
  void OnActivated() override { MatchLoop(); }
  void OnFrame() override;
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  void ActionClick(Vec3 pointer) override;

  void SetLightPosition();
  void RotateTowardsTable();

  Handle<PolygonBuilding> m_Light;  ///< The cone, with corners on the head and on the spot.
  Handle<SceneObject> m_LightCircle;
  Handle<SceneObject> m_Effect;  ///< Also shown while it shines, if there is one.
  Handle<SceneObject> m_ClampPosMin, m_ClampPosMax;
  Handle<SceneObject> m_RotatingElement;  ///< The head, drawn pointing down.
  Vec3 m_Offset;                          ///< From the lamp to the spot.
  bool m_On = false;
  bool m_ActiveOnDown = false;  ///< It shines while it is held. Otherwise a tap switches it.
  AudioClipPtr m_SoundOn, m_SoundOff;

 private:
  void Switch(bool on);
  void ShowLight();
  void BuildCone();
  void MatchLoop();

  Handle<AudioSource> m_Audio, m_LaserSound;
};

}  // namespace game
