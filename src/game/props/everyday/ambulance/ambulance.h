#pragma once

#include "engine/scene/component.h"
#include "game/game.h"
#include "game/world/callback.h"

namespace engine {
class AudioSource;
}

namespace game {

class AmbulanceLight;
class CarBedAnimationSnapper;
class CarFrontDoor;
class CarSlidingDoor;
class DirtPositions;
class Driver;
class TweenLocalPosition;
class TweenScale;

/// The car that fetches patients. With a driver, shut doors and an empty bed it leaves to the right, and
/// comes back from the left with somebody from the character strip.
class Ambulance : public Component {
 public:
  DECLARE_TYPE(Ambulance, Component);

  void OnStart() override;
  void OnFixedStep() override;

  // The steps of a trip, in order. The first trip starts at `FirstEntry`.
  void DriveOut();
  /// At the end of the drive out.
  void SetToLeft();
  void FirstEntry();
  void CharacterToStretchers();
  void DriveIn();
  void BackAtHospital();

  void CheckState() {}

  bool m_InHospital = true;

 private:
  bool IsReadyToLeave() const;
  /// Parked, its doors and its bed can be used.
  void SetParked(bool parked);
  void Drive(Vec3 from, Vec3 to, float seconds, bool speeding_up, Callback then);

  Handle<DirtPositions> m_Dirt;
  Handle<CarFrontDoor> m_frontDoor;
  Handle<CarSlidingDoor> m_backDoor;
  Handle<CarBedAnimationSnapper> m_stretchers;
  Handle<Driver> m_driver;
  Handle<AmbulanceLight> m_ambLight;
  Handle<TweenLocalPosition> m_TweenP;
  Handle<TweenScale> m_TweenS;  ///< Shrinks it into the distance as it drives out.
  Handle<AudioSource> m_Audio, m_Beep;
};

/// Calls the ambulance in when the child first sees the garage.
class GarageTrigger : public Component {
 public:
  DECLARE_TYPE(GarageTrigger, Component);

  void OnBecameVisible() override;
  void Delayed() { m_Car->FirstEntry(); }

 private:
  bool m_First = true;
  Handle<Ambulance> m_Car;
};

}  // namespace game
