#pragma once

#include "game/props/everyday/street/stretchers.h"

// The places inside the ambulance. Each takes nothing through a shut door, but for what the scene presets.

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class Ambulance;
class CarFrontDoor;
class CarSlidingDoor;
class TweenLocalPosition;

/// The bed in the back, on which fetched patients arrive.
class CarBedAnimationSnapper : public PatientCouch {
 public:
  DECLARE_TYPE(CarBedAnimationSnapper, PatientCouch);

  void OnReleased(Snapper& thing) override;
  /// Takes somebody from the character strip whom no finger holds.
  void AddPatient();

  bool m_CanUse = false;  ///< It takes a patient although the car is away.

 protected:
  bool CanTake(const Snapper& thing) const override { return IsAccessible() && Base::CanTake(thing); }

 private:
  bool IsAccessible() const;

  Handle<CarSlidingDoor> m_Door;
  Handle<Ambulance> m_Car;
};

/// The driver's seat. The engine runs while somebody sits there.
class Driver : public AnimationSnapper {
 public:
  DECLARE_TYPE(Driver, AnimationSnapper);

  void OnActivated() override;
  void OnSnapped(Snapper& thing) override;
  void OnReleased(Snapper& thing) override;
  void PlayDelayed();

 protected:
  void AddSnappEvent(Snapper& thing) override;
  bool CanTake(const Snapper& thing) const override;

 private:
  Handle<CarFrontDoor> m_Door;
  Handle<TweenLocalPosition> m_Wroom;  ///< The engine's shake.
  bool m_TurnedOn = false;
  Handle<AudioSource> m_Audio;  ///< The running engine; the seat's own source is the starter.
  Handle<ParticleSystem> m_Particles;
};

/// The seat beside the bed.
class SnapperBackSeat : public AnimationSnapper {
 public:
  DECLARE_TYPE(SnapperBackSeat, AnimationSnapper);

 protected:
  bool CanTake(const Snapper& thing) const override;

 private:
  Handle<CarSlidingDoor> m_Door;
};

/// The slot for the rolling stretcher.
class SnapperStretchers : public SnapperHolder {
 public:
  DECLARE_TYPE(SnapperStretchers, SnapperHolder);

  void OnContactEnter(Collider& other) override;

 protected:
  bool CanTake(const Snapper& thing) const override;

 private:
  Handle<CarSlidingDoor> m_Door;
};

}  // namespace game
