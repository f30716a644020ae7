/*
 * Decides when the places in the ambulance accept somebody, and runs the engine from the driver's
 * seat. The seats and the stretcher slot ask their door before the base class; the bed asks its
 * door only while the car is in hospital, and otherwise goes by m_CanUse. Sitting down at the
 * wheel starts the sounds, the shake and the particles, getting up stops them, and m_TurnedOn
 * remembers which of the two came last.
 */
#include "game/props/everyday/ambulance/car_seats.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "game/props/everyday/ambulance/ambulance.h"
#include "game/props/everyday/ambulance/car_doors.h"
#include "game/world/app.h"
#include "game/world/characters/character.h"
#include "game/world/strip/char_selection_refactor.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr int kGarageFloor = 0;
constexpr float kStarterTime = 1.2f;

}  // namespace

DEFINE_TYPE(CarBedAnimationSnapper) {
  FIELD(m_Door);
  FIELD(m_Car);
  FIELD(m_CanUse);
}

bool CarBedAnimationSnapper::IsAccessible() const {
  return m_Car->m_InHospital ? m_Door->m_isOpen : m_CanUse;
}

void CarBedAnimationSnapper::OnReleased(Snapper& thing) {
  Base::OnReleased(thing);
  // It was given the floor that the child was on when it was fetched.
  thing.SetFloor(kGarageFloor);
}

void CarBedAnimationSnapper::AddPatient() {
  CharSelectionRefactor& strip = *App::Instance()->m_CharSelectionR;
  // This is a copy, so erasing the pressed characters leaves the strip's own list as it was.
  std::vector<Handle<Character>> waiting = strip.m_CharactersInGUI;
  std::erase_if(waiting, [](const auto& character) { return character->m_Pressed; });
  if (waiting.empty() || !IsAccessible()) return;
  Character& patient = *Random::Pick(waiting);
  patient.Owner().SetActive(true);
  strip.MoveCharacterToStretchers(patient, *this);
}

DEFINE_TYPE(Driver) {
  FIELD(m_Door);
  FIELD(m_Wroom);
  FIELD(m_TurnedOn);
  FIELD(m_Audio);
  FIELD(m_Particles);
  OPERATION(PlayDelayed);
}

void Driver::AddSnappEvent(Snapper& thing) {
  if (m_Door->m_Open) Base::AddSnappEvent(thing);
}

bool Driver::CanTake(const Snapper& thing) const {
  return m_Door->m_Open && Base::CanTake(thing);
}

// An engine that is already on, by preset or from before, hums at once without the starter.
void Driver::OnActivated() {
  if (m_TurnedOn) PlayDelayed();
}

void Driver::OnSnapped(Snapper& thing) {
  Base::OnSnapped(thing);
  // The exchange sets the flag and gives its old value, so an engine that is already running is
  // not started twice.
  if (std::exchange(m_TurnedOn, true)) return;
  GetComponent<AudioSource>()->Play();
  m_Wroom->Play(true);
  // The hum waits 1.2 seconds, which leaves the starter to be heard first.
  m_Audio->PlayDelayed(kStarterTime);
  m_Particles->emission = true;
}

void Driver::OnReleased(Snapper& thing) {
  Base::OnReleased(thing);
  if (!std::exchange(m_TurnedOn, false)) return;
  m_Wroom->SetEnabled(false);
  m_Audio->Stop();
  m_Particles->emission = false;
}

void Driver::PlayDelayed() {
  m_Audio->Play();
}

DEFINE_TYPE(SnapperBackSeat) {
  FIELD(m_Door);
}

bool SnapperBackSeat::CanTake(const Snapper& thing) const {
  return m_Door->m_isOpen && Base::CanTake(thing);
}

DEFINE_TYPE(SnapperStretchers) {
  FIELD(m_Door);
}

void SnapperStretchers::OnContactEnter(Collider& other) {
  if (m_Door->m_isOpen) Base::OnContactEnter(other);
}

bool SnapperStretchers::CanTake(const Snapper& thing) const {
  return m_Door->m_isOpen && Base::CanTake(thing);
}

}  // namespace game
