#pragma once

#include "game/world/objects/interactable_object.h"

// The street's other vehicles.

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class TweenPosition;
class TweenRotation;

/// A parked van whose tailgate, the child "BackDoors", folds down. The child "Collider" is its load bay.
class CarBackdoors : public InteractableObject {
 public:
  DECLARE_TYPE(CarBackdoors, InteractableObject);

  void OnStart() override;
  void ActionClick(Vec3 pointer) override;
  void ToggleDoors(bool open);

 private:
  void OpenOrShut();

  std::shared_ptr<AudioClip> m_OpenSound, m_CloseSound;
  Handle<AudioSource> m_Source;
  bool m_IsOpened = false;
  Handle<TweenRotation> m_OpenTween;
  Handle<Collider> m_Collider;
};

/// Sends one of the children "BGCar1" to "BGCar3" to the child "Destination" every few seconds.
class BackgroundCars : public Component {
 public:
  DECLARE_TYPE(BackgroundCars, Component);

  void OnStart() override;
  void RandomCarDrive();

 private:
  void ScheduleDrive();
  Routine DelayedDeactivation(Handle<SceneObject> g, float time);

  Handle<SceneObject> m_Destination;
  std::vector<Handle<TweenPosition>> m_Cars;
  std::vector<Vec3> m_StartPositions;
  std::array<RoutineHandle, 3> deactivations_;
};

}  // namespace game
