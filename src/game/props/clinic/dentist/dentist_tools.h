#pragma once

// What hangs on hoses and arms around the dentist's chair.

#include "engine/audio/audio_source.h"
#include "game/props/clinic/handling/head_treatment.h"
#include "game/world/objects/gravity_object.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

namespace game {

class TweenPosition;

/// A tool that runs while it is held, and glides back to its stand when it is let go.
class DentistHandpiece : public GravityObject {
 public:
  DECLARE_TYPE(DentistHandpiece, GravityObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  void RotateTo(float degrees);

 protected:
  virtual void SetRunning(bool running) = 0;

 private:
  Vec3 m_StartPosition;
  Handle<TweenPosition> m_TweenReturn;
};

/// Cures the toothache of a head that it is held to for long enough.
class DentistDrill : public DentistHandpiece {
 public:
  DECLARE_TYPE(DentistDrill, DentistHandpiece);

  void OnContactEnter(Collider& other) override { treatment_.OnContactEnter(other); }
  void OnContactExit(Collider& other) override { treatment_.OnContactExit(other); }
  void ActionStay(Vec3 pointer) override;

 private:
  void SetRunning(bool running) override;

  HeadTreatment treatment_{ConditionType::TeethAche, 1.5f};
};

/// Squirts water from its child "Particles".
class DentistSpray : public DentistHandpiece {
 public:
  DECLARE_TYPE(DentistSpray, DentistHandpiece);

  void OnStart() override;

 private:
  void SetRunning(bool running) override;

  Handle<ParticleSystem> m_Particles;
};

/// A lamp, drawn shining downwards, that turns to the patient as it is dragged.
class DentistLamp : public MovingObject {
 public:
  DECLARE_TYPE(DentistLamp, MovingObject);

  void ActionStay(Vec3 pointer) override;

  Handle<SceneObject> m_LookAtTarget;
};

/// An x-ray viewer whose child "Camera" films only while it is held.
class Dentist_Xray : public MovingObject {
 public:
  DECLARE_TYPE(Dentist_Xray, MovingObject);

  void OnStart() override;
  void OnActivated() override;
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  Handle<UITweener> m_LampLight;
  std::vector<Handle<SceneObject>> m_OnObjects, m_OffObjects;

 private:
  void Switch(bool on);

  Handle<AudioSource> m_Audio;
  Handle<Camera> m_Camera;
  bool m_IsOn = false;
};

}  // namespace game
