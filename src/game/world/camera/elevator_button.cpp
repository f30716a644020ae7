/*
 * Shows a cabin button as pressed while it is held and, on release, has CameraControll ride to the
 * button's floor.
 */
#include "game/world/camera/elevator_button.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/app.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/input/input_process.h"

namespace game {

DEFINE_TYPE(ElevatorButton) {
  FIELD(m_FloorNumber);
  FIELD(m_OnPosition);
  FIELD(m_Sound);
}

void ElevatorButton::OnStart() {
  // Taken before any press moves the button, as ShowPressed returns it here.
  m_OffPosition = Owner().LocalPosition();
  m_Outline = Owner().Find("Outline")->GetComponent<SpriteRenderer>();
  Base::OnStart();
}

void ElevatorButton::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  ShowPressed(true);
  PlaySound(m_Sound);
}

void ElevatorButton::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  ShowPressed(false);
  // A ride's start calls ForceUpAll, and a press ended by force must not ask for another ride.
  if (!App::Instance()->m_Inputs->IsForcingUp()) SwitchFloor();
}

void ElevatorButton::SwitchFloor() {
  // During a ride this is already the destination, so asking for it again does nothing.
  if (m_FloorNumber == m_CameraControll().m_CurrentFloor) return;
  m_CameraControll().ElevatorSwitchFloor(m_FloorNumber, -1);
  App::Instance()->ReactivateButtons();
}

void ElevatorButton::ShowPressed(bool pressed) {
  Owner().SetLocalPosition(pressed ? m_OnPosition : m_OffPosition);
  m_Outline->SetEnabled(!pressed);
}

}  // namespace game
