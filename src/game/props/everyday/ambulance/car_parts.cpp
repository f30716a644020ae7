/*
 * Drives three parts of the ambulance: a press flips the lights and the siren together, the wheels
 * turn by the distance covered since the last frame, and a click on the steering wheel honks.
 */
#include "game/props/everyday/ambulance/car_parts.h"

#include "engine/audio/audio_source.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {

DEFINE_TYPE(AmbulanceLight) {
  FIELD(m_IsActive);
  FIELD(m_LightsObject);
}

void AmbulanceLight::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  // The toggle comes first, because the sound below is chosen by the new state.
  ToggleLight(!m_IsActive);
  PlaySound(m_IsActive ? CustomSoundType::LightOn : CustomSoundType::LightOff);
}

void AmbulanceLight::ToggleLight(bool on) {
  m_IsActive = on;
  for (const auto& beam : m_LightsObject) beam->SetActive(on);
  AudioSource& siren = *GetComponent<AudioSource>();
  on ? siren.Play() : siren.Stop();
}

DEFINE_TYPE(AmbulanceWheels) {
  FIELD(m_Speed);
}

void AmbulanceWheels::OnFrame() {
  // With m_Speed at 1, a move from x 5 to x 3 adds 2 degrees.
  m_Delta = std::abs(Position().x - m_LastX);
  m_LastX = Position().x;
  if (m_Delta > 0) Owner().SetLocalEuler({0, 0, Owner().LocalEuler().z + m_Delta * m_Speed});
}

DEFINE_TYPE(CarDrivingWheel) {
  FIELD(m_Tween);
}

void CarDrivingWheel::OnStart() {
  Base::OnStart();
  m_Audio = GetComponent<AudioSource>();
}

void CarDrivingWheel::ActionClick(Vec3 pointer) {
  Base::ActionClick(pointer);
  m_Audio->Play();
  m_Tween->Reset();
  m_Tween->SetEnabled(true);
}

}  // namespace game
