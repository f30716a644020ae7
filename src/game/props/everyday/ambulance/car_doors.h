#pragma once

#include "game/world/objects/interactable_object.h"

namespace engine {
class AudioClip;
class AudioSource;
class BoxCollider;
}  // namespace engine

namespace game {

class Ambulance;
class CarBedAnimationSnapper;
class Driver;
class SnapperHolder;

/// Base of the ambulance's doors. They work only while it is parked, and nobody can be touched through one
/// that is shut.
class CarDoor : public InteractableObject {
 public:
  DECLARE_TYPE(CarDoor, InteractableObject);

  void OnStart() override;
  void OnActivated() override { tryRunAnimation(IsOpen() ? "Opened" : "Closed"); }
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  virtual bool IsOpen() const = 0;
  void tryRunAnimation(const std::string& animationName);
  void ResetInteraction();

 protected:
  virtual bool CanMove() const { return true; }
  virtual void SetOpen(bool open) = 0;
  /// Whether a collider that went while the door was shut is worth an error.
  virtual bool ReportsLostColliders() const { return false; }

  void PlayClip(std::shared_ptr<AudioClip> clip, float delay = 0);
  /// Switches off the colliders of whoever is in `seat`, until `FreeOccupant`.
  void ShutIn(const SnapperHolder& seat);
  void FreeOccupant();

  std::shared_ptr<AudioClip> m_SoundOpen, m_SoundClose;

 private:
  Handle<Ambulance> m_Car;
  Handle<AudioSource> m_Audio;
  std::vector<Handle<Collider>> m_CollRef;  ///< Those that this door has switched off.
};

/// The driver's door, hinged on its right.
class CarFrontDoor : public CarDoor {
 public:
  DECLARE_TYPE(CarFrontDoor, CarDoor);

  bool IsOpen() const override { return m_Open; }

  bool m_Open = false;

 private:
  void SetOpen(bool open) override;

  Handle<BoxCollider> m_Collider;
  Handle<Driver> m_DriverSeat;
};

/// The door before the bed. It only rattles while the car's mask or paddles are in use.
class CarSlidingDoor : public CarDoor {
 public:
  DECLARE_TYPE(CarSlidingDoor, CarDoor);

  bool IsOpen() const override { return m_isOpen; }
  void SavePatientColliders();

  bool m_isOpen = false;

 private:
  bool CanMove() const override;
  void SetOpen(bool open) override;
  bool ReportsLostColliders() const override { return true; }

  Handle<InteractableObject> m_BreathMask, m_Elektroshock;
  Handle<CarBedAnimationSnapper> m_StretchersInner;
};

}  // namespace game
