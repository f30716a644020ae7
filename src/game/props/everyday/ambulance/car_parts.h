#pragma once

#include "game/world/objects/interactable_object.h"

// The ambulance's lights, wheels and horn.

namespace engine {
class AudioSource;
}

namespace game {

class TweenScale;

/// The lights on the roof and their siren, which a press switches.
class AmbulanceLight : public InteractableObject {
 public:
  DECLARE_TYPE(AmbulanceLight, InteractableObject);

  void ActionDown(Vec3 pointer) override;
  void ToggleLight(bool on);

 private:
  bool m_IsActive = true;
  std::vector<Handle<SceneObject>> m_LightsObject;
};

/// A wheel, which turns the same way whichever way it travels.
class AmbulanceWheels : public Component {
 public:
  DECLARE_TYPE(AmbulanceWheels, Component);

  void OnStart() override { m_LastX = Position().x; }
  void OnFrame() override;

  float m_Speed = 1;  ///< Degrees for each unit travelled.

 private:
  float m_Delta = 0, m_LastX = 0;
};

/// The steering wheel, which honks.
class CarDrivingWheel : public InteractableObject {
 public:
  DECLARE_TYPE(CarDrivingWheel, InteractableObject);

  void OnStart() override;
  void ActionClick(Vec3 pointer) override;

 private:
  Handle<TweenScale> m_Tween;
  Handle<AudioSource> m_Audio;
};

}  // namespace game
