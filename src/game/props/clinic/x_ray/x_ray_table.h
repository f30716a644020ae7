#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "game/world/holders/animation_snapper.h"
#include "game/world/objects/moving_object.h"

namespace game {

class TweenMaterialColor;

/// A seat or table that lays a skeleton over its patient, bone for bone, where only an x-ray camera sees it.
class XRaySnapper : public AnimationSnapper {
 public:
  DECLARE_TYPE(XRaySnapper, AnimationSnapper);
  using Bones = std::vector<Handle<SceneObject>>;

  void OnStart() override;
  void OnActivated() override;
  void OnFrame() override;
  void OnSnapped(Snapper& thing) override;
  void OnReleased(Snapper& thing) override;

  Handle<SceneObject> m_Bones, m_RayCamera;        ///< Active only with a patient.
  Handle<SceneObject> m_Monitor, m_PrinterLights;  ///< The idle pictures, shown only without one.
  Handle<TweenMaterialColor> m_Light;

  // The skeleton's joints, from the hips outwards. A forearm's picture is the second child of its joint, and
  // a shin's the first.
  Bones m_Body, m_LeftLeg, m_RightLeg, m_LeftArm, m_RightArm;
  Handle<SceneObject> m_Head;
  SpritePtr m_BrokenArm, m_HealthyArm, m_BrokenLeg, m_HealthyLeg;

 private:
  struct Joint {
    Handle<SceneObject> own, patients;
  };

  void Switch(bool on);
  void MatchJoints(const SceneObject& patient);
  /// `last` is the path to the patient's match of the last of `own`, and each bone's parent matches the one
  /// before it.
  void MatchChain(const SceneObject& patient, const Bones& own, std::string_view last);
  void CalcBrokenParts(const Character& patient);

  Handle<AudioSource> m_Audio;
  std::vector<Joint> joints_;  ///< Each after its parent, which would otherwise drag it out of place again.
};

/// The head of the x-ray machine. Its carriage follows it up and down, and its arm stretches to it.
class XRayHandle : public MovingObject {
 public:
  DECLARE_TYPE(XRayHandle, MovingObject);

  void OnStart() override;
  void ActionStay(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  Handle<SceneObject> m_Base;
  Handle<SceneObject> m_Arm;  ///< One unit long, with its pivot at the left end.

 private:
  float m_StartX = 0, m_DiffYBase = 0, m_DiffYArm = 0;
  Handle<AudioSource> m_Audio;
};

}  // namespace game
