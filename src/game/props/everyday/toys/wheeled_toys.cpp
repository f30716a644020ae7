/*
 * Shows a character riding a skateboard and drives a toy car by a button that is held down. The
 * board gets its ride callbacks on release, before the base handles it. The button moves the car
 * on each ActionStay, until the track or the floor ends ahead of it.
 */
#include "game/props/everyday/toys/wheeled_toys.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "game/world/audio/sound_manager.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/characters/character.h"
#include "game/world/holders/animation_snapper.h"
#include "game/world/objects/inertable_object.h"

namespace game {

DEFINE_TYPE(SkateRide) {}

void SkateRide::ActionUp(Vec3 pointer) {
  const AnimationSnapper& deck = *GetComponent<AnimationSnapper>();
  InertableObject& board = *GetComponent<InertableObject>();
  // With nobody on the deck, the callback of an earlier rider must not run when the board rolls
  // off.
  board.m_StartRide = {};
  if (deck.m_HoldingObject && deck.m_SnapObject) {
    const Handle<Character> rider = deck.m_SnapObject->GetComponent<Character>();
    board.m_StartRide = {this, [this, rider] { ShowRiding(rider, true); }};
    board.m_StopRide = {this, [this, rider] { ShowRiding(rider, false); }};
  }
  Base::ActionUp(pointer);
}

void SkateRide::ShowRiding(Handle<Character> rider, bool riding) {
  // The rider is optional, but the particles follow the ride either way.
  if (rider) rider->SetAnimatorState("SkateRide", riding);
  Owner().Find("Particle2")->GetComponent<ParticleSystem>()->emission = riding;
}

DEFINE_TYPE(ToyMashineController) {
  FIELD(m_Car);
  FIELD(m_WheelL);
  FIELD(m_WheelR);
  FIELD(m_Dirrection);
  FIELD(m_Speed);
  FIELD(m_PressedPosition);
  FIELD(m_Hit);
  FIELD(m_ParticleFront);
  FIELD(m_Mask);
}

void ToyMashineController::OnStart() {
  if (m_ParticleFront) m_ParticleFront->Stop();
  m_InitPosition = Owner().LocalPosition();
  Base::OnStart();
}

void ToyMashineController::ActionDown(Vec3 pointer) {
  Owner().SetLocalPosition(WithY(m_InitPosition, m_PressedPosition));
  Base::ActionDown(pointer);
  PlaySound(CustomSoundType::JoystickDown);
  RunMotor(true);
}

void ToyMashineController::ActionUp(Vec3 pointer) {
  Owner().SetLocalPosition(m_InitPosition);
  Base::ActionUp(pointer);
  PlaySound(CustomSoundType::JoystickUp);
  RunMotor(false);
}

void ToyMashineController::ActionStay(Vec3 pointer) {
  MoveCar();
  Base::ActionStay(pointer);
}

void ToyMashineController::RunMotor(bool running) {
  if (const auto motor = m_Car ? m_Car->GetComponent<AudioSource>() : nullptr)
    running ? motor->Play() : motor->Stop();
}

bool ToyMashineController::HasTrackAhead() const {
  constexpr float kReach = 0.7f;
  const Vec3 probe = m_Car->Position() + Vec3(0.3f * m_Dirrection, -0.2f, 0);
  // The ground runs on beyond the outer walls, where the child could not follow.
  const Rect floor = m_CameraControll().GetCurrentFloorRect();
  // With direction 1 and the car at x = 2, the probe starts at 2.3 and its tip is at 3.0, so a
  // floor that ends at 2.9 stops the car before any ray is cast.
  const float tip = probe.x + kReach * m_Dirrection;
  if (m_Dirrection > 0 ? tip > floor.Max().x : tip < floor.Min().x) return false;
  return static_cast<bool>(Physics::Raycast(probe, {m_Dirrection, 0}, kReach, m_Mask));
}

void ToyMashineController::MoveCar() {
  if (!m_Car || !m_Car->IsActiveInHierarchy()) return;
  const bool at_the_end = !HasTrackAhead();
  if (at_the_end) CarHit();
  // Updated after CarHit, which needs the value from the previous call: the crash plays once on
  // reaching the end, and again only after the car has had track ahead in between.
  m_Hit = at_the_end;
  if (at_the_end) return;

  // The speed scales the distance but not the wheels. With direction 1, speed 2 and a frame of
  // 0.02 seconds, the car moves 0.04 and the wheels turn by -7.2 degrees.
  const float step = m_Dirrection * Time::Delta();
  const Vec3 ahead = m_Car->Position() + Vec3(step * m_Speed, 0, 0);
  m_Car->SetPosition(m_Car->GetComponent<GravityObject>()->GetOrderedPosition(ahead, ZLayer::Idle));
  for (const auto& wheel : {m_WheelL, m_WheelR})
    wheel->SetLocalEuler(wheel->LocalEuler() - Vec3(0, 0, 360 * step));
}

void ToyMashineController::CarHit() {
  if (m_Hit) return;
  m_ParticleFront->Play();
  SoundManager::Instance()->CreateAudioShot(CustomSoundType::CarHit);
}

}  // namespace game
