/*
 * Runs the ambulance's round trip as a chain of timed steps. OnFixedStep waits until the car may
 * leave, and DriveOut then moves it to the exit. The end of that drive calls SetToLeft, which puts
 * the car at the entry and schedules the loading of a patient and the drive back in.
 * BackAtHospital unlocks everything for the next trip. GarageTrigger joins the chain at the
 * loading step, once.
 */
#include "game/props/everyday/ambulance/ambulance.h"

#include "engine/audio/audio_source.h"
#include "game/props/everyday/ambulance/car_doors.h"
#include "game/props/everyday/ambulance/car_parts.h"
#include "game/props/everyday/ambulance/car_seats.h"
#include "game/props/everyday/ambulance/dirt.h"
#include "game/world/app.h"
#include "game/world/strip/char_selection_refactor.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

// Places within the car's parent.
constexpr Vec3 kEntry{-28, 1.1f, 13};
constexpr Vec3 kBay{-13.95f, 1.1f, 13};
constexpr Vec3 kExit{-5, 1.1f, 13};

constexpr float kDriveOutTime = 1.9f;
constexpr float kAwayTime = 15;
constexpr float kDriveInTime = 4;
constexpr float kHornTime = 3.5f;  ///< Into the drive in.

bool IsAnyoneWaiting() {
  return !App::Instance()->m_CharSelectionR->m_CharactersInGUI.empty();
}

}  // namespace

DEFINE_TYPE(Ambulance) {
  FIELD(m_Dirt);
  FIELD(m_frontDoor);
  FIELD(m_backDoor);
  FIELD(m_stretchers);
  FIELD(m_driver);
  FIELD(m_ambLight);
  FIELD(m_InHospital);
  FIELD(m_TweenP);
  FIELD(m_TweenS);
  // Invoke calls several of these by name, so its strings must keep matching the methods.
  OPERATION(DriveOut);
  OPERATION(SetToLeft);
  OPERATION(CharacterToStretchers);
  OPERATION(DriveIn);
  OPERATION(BackAtHospital);
}

void Ambulance::OnStart() {
  m_Audio = GetComponent<AudioSource>();
  m_Beep = Owner().Find("Main/Car_Front/Car_DrivingWheel")->GetComponent<AudioSource>();
}

void Ambulance::OnFixedStep() {
  if (!IsReadyToLeave()) return;
  // Cleared before the delay, or each fixed step in the next second would schedule another
  // departure.
  SetParked(false);
  Invoke("DriveOut", 1);
}

bool Ambulance::IsReadyToLeave() const {
  return m_InHospital && IsAnyoneWaiting() && !m_frontDoor->m_Open && !m_backDoor->m_isOpen &&
         m_driver->m_HoldingObject && !m_stretchers->m_HoldingObject;
}

void Ambulance::SetParked(bool parked) {
  m_InHospital = m_frontDoor->m_CanInteract = m_backDoor->m_CanInteract = m_stretchers->m_CanUse = parked;
}

void Ambulance::Drive(Vec3 from, Vec3 to, float seconds, bool speeding_up, Callback then) {
  m_ambLight->ToggleLight(true);
  m_TweenP->from = from;
  m_TweenP->to = to;
  m_TweenP->method = speeding_up ? UITweener::Method::EaseIn : UITweener::Method::EaseOut;
  m_TweenP->duration = seconds;
  // Replaced on every drive. The empty callback of DriveIn drops SetToLeft, which would otherwise
  // send the arriving car back to the entry.
  m_TweenP->onFinished = std::move(then);
  m_TweenP->Reset();
  m_TweenP->Play(true);
}

void Ambulance::DriveOut() {
  Drive(kBay, kExit, kDriveOutTime, true, {this, &Ambulance::SetToLeft});
  m_Audio->SetPitch(1.2f);
  m_TweenS->Reset();
  m_TweenS->Play(true);
}

void Ambulance::SetToLeft() {
  // The shrinking may end in this same frame, after the drive.
  m_TweenS->SetEnabled(false);
  m_Audio->Stop();
  m_ambLight->ToggleLight(false);
  Owner().SetLocalPosition(kEntry);
  Owner().SetLocalScale(Vec3(1));
  // Opens the bed for the loading ahead, while the doors stay locked. DriveIn closes it again.
  m_stretchers->m_CanUse = true;
  Invoke("CharacterToStretchers", 1);
  Invoke("DriveIn", kAwayTime);
}

void Ambulance::FirstEntry() {
  m_stretchers->m_CanUse = true;
  CharacterToStretchers();
  // CharacterToStretchers returns early if the bed is taken, and that occupant has to be shut in
  // as well. Otherwise this second call adds nothing, since colliders already off are skipped.
  m_backDoor->SavePatientColliders();
  Invoke("DriveIn", 2);
}

void Ambulance::CharacterToStretchers() {
  // The bed may have been filled, or the strip emptied, since the car set off.
  if (m_stretchers->m_HoldingObject || !IsAnyoneWaiting()) return;
  m_stretchers->AddPatient();
  m_backDoor->SavePatientColliders();
}

void Ambulance::DriveIn() {
  m_Audio->Play();
  Drive(kEntry, kBay, kDriveInTime, false, {});
  m_stretchers->m_CanUse = false;
  m_Dirt->RecreateDirt();
  // The drive takes 4 seconds and this comes at 3.5, so the horn sounds and the doors unlock just
  // before the car stops.
  Invoke("BackAtHospital", kHornTime);
}

void Ambulance::BackAtHospital() {
  m_Beep->Play();
  m_Audio->SetPitch(1);
  SetParked(true);
}

DEFINE_TYPE(GarageTrigger) {
  FIELD(m_First);
  FIELD(m_Car);
  OPERATION(Delayed);
}

void GarageTrigger::OnBecameVisible() {
  if (std::exchange(m_First, false)) Invoke("Delayed", 1);
}

}  // namespace game
