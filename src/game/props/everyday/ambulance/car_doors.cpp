/*
 * Opens and shuts the ambulance's doors, and keeps whoever sits behind a shut one out of reach. A
 * press goes through CarDoor::ActionDown, which checks the locks and CanMove and then has the
 * door's own SetOpen change its state. Shutting switches off the occupant's colliders and lists
 * them in m_CollRef, and opening switches the listed ones on again.
 */
#include "game/props/everyday/ambulance/car_doors.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/traits.h"
#include "engine/physics/collider.h"
#include "game/props/everyday/ambulance/ambulance.h"
#include "game/props/everyday/ambulance/car_seats.h"
#include "game/world/mounts/limited_position_mount.h"

namespace game {
namespace {

constexpr float kMoveTime = 0.5f;
constexpr float kSlamDelay = 0.4f;

}  // namespace

DEFINE_TYPE(CarDoor) {
  FIELD(m_Car);
  FIELD(m_SoundOpen);
  FIELD(m_SoundClose);
  OPERATION(ResetInteraction);
}

void CarDoor::OnStart() {
  Base::OnStart();
  m_Audio = GetComponent<AudioSource>();
}

void CarDoor::ActionDown(Vec3 pointer) {
  if (!m_CanInteract || !m_Car->m_InHospital) return;
  Base::ActionDown(pointer);
  // A refused door is not locked, so it can be tried again at once.
  if (!CanMove()) return tryRunAnimation("Fail");
  // Locked for the half second of the movement, so that a second press cannot turn it round
  // midway.
  m_CanInteract = false;
  tryRunAnimation("Change");
  SetOpen(!IsOpen());
  Invoke("ResetInteraction", kMoveTime);
}

void CarDoor::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  // A door that is still moving takes no touches, but the finger has gone all the same.
  SetPressed(false);
}

void CarDoor::tryRunAnimation(const std::string& animationName) {
  const Handle<Animator> animator = GetComponent<Animator>();
  if (!animator) return LogError("Could not find animator when running animation " + animationName + ".");
  animator->SetTrigger(animationName);
}

void CarDoor::ResetInteraction() {
  // Shutting the last door can send the car off within that half second, and unlocking it then
  // would undo SetParked(false).
  if (m_Car->m_InHospital) m_CanInteract = true;
}

void CarDoor::PlayClip(AudioClipPtr clip, float delay) {
  if (!m_Audio) return LogError(TypeName(typeid(*this)) + " missing AudioSource component");
  m_Audio->SetClip(std::move(clip));
  m_Audio->PlayDelayed(delay);
}

void CarDoor::ShutIn(const SnapperHolder& seat) {
  if (!seat.m_HoldingObject) return;
  for (const auto& collider : seat.m_SnapObject->GetComponentsInChildren<Collider>(Inactive::Include)) {
    // Colliders that were already off are not listed, so opening the door does not switch them on.
    // It also makes repeated calls harmless to the list.
    if (!collider || !collider->IsEnabled()) continue;
    collider->SetEnabled(false);
    m_CollRef.push_back(collider);
  }
}

void CarDoor::FreeOccupant() {
  // The list is emptied as it is read, so each collider is freed once. One destroyed in the
  // meantime is skipped.
  for (const auto& collider : std::exchange(m_CollRef, {})) {
    if (collider) {
      collider->SetEnabled(true);
    } else if (ReportsLostColliders()) {
      LogError("ActionDown missing Collider in array");
    }
  }
}

DEFINE_TYPE(CarFrontDoor) {
  FIELD(m_Open);
  FIELD(m_Collider);
  FIELD(m_DriverSeat);
}

void CarFrontDoor::SetOpen(bool open) {
  m_Open = open;
  // Shut, the touch area spans x -0.6 to 0.6. Open, it spans 0.62 to 1.22, clear of the doorway,
  // so the driver can be reached.
  m_Collider->SetOffset({open ? 0.92f : 0, -0.05f});
  m_Collider->SetSize({open ? 0.6f : 1.2f, 2.5f});
  open ? PlayClip(m_SoundOpen) : PlayClip(m_SoundClose, kSlamDelay);
  open ? FreeOccupant() : ShutIn(*m_DriverSeat);
}

DEFINE_TYPE(CarSlidingDoor) {
  FIELD(m_isOpen);
  FIELD(m_BreathMask);
  FIELD(m_Elektroshock);
  FIELD(m_StretchersInner);
}

bool CarSlidingDoor::CanMove() const {
  // The mask is looked for under the door's own parent, so one that has been carried off elsewhere
  // keeps the door from moving.
  const bool mask_is_home = static_cast<bool>(Owner().Parent()->GetComponentInChildren<BreathMaskCar>());
  return mask_is_home && !m_Elektroshock->m_Pressed && !m_BreathMask->m_Pressed;
}

void CarSlidingDoor::SetOpen(bool open) {
  m_isOpen = open;
  PlayClip(open ? m_SoundOpen : m_SoundClose);
  open ? FreeOccupant() : SavePatientColliders();
}

// The ambulance calls this for a patient loaded behind a shut door, whom SetOpen has not seen. It
// does not check m_isOpen itself.
void CarSlidingDoor::SavePatientColliders() {
  ShutIn(*m_StretchersInner);
}

}  // namespace game
