/*
 * Starts the camera on its current floor, moves an elevator door by playing the tweens of both
 * leaves, and can hide the other floors.
 */
#include "game/world/camera/camera_controll.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {

DEFINE_TYPE(DoorTweens) {
  FIELD(d1);
  FIELD(d2);
}

void DoorTweens::SetOpen(bool open) const {
  d1->Play(open);
  d2->Play(open);
}

DEFINE_TYPE(CameraControll) {
  FIELD(m_Camera);
  FIELD(m_EnabledMovement);
  FIELD(m_MoveSpeed);
  FIELD(m_MinX);
  FIELD(m_MaxX);
  FIELD(m_SoftOffset);
  FIELD(m_FloorRects);
  FIELD(m_FloorObjects);
  FIELD(m_CurrentFloor);
  FIELD(m_ElevatorCollider);
  FIELD(m_DoorTweens);
  FIELD(m_DepartureSound);
  FIELD(m_ArrivalSound);
}

void CameraControll::Init() {
  m_Tween = m_Camera->GetComponent<TweenPosition>();
  m_CameraRatio = m_Camera->Aspect();
  FastElevatorSwitch(m_CurrentFloor);
}

Vec3 CameraControll::GetCameraPosition() const {
  return m_Camera->Position();
}

void CameraControll::DeactivateUnneededFloors() {
  // FloorCount counts m_FloorRects, so m_FloorObjects needs at least as many entries, or its at()
  // throws. With three floors and floor 1 current, 0 and 2 are switched off.
  for (int floor = 0; floor < FloorCount(); ++floor) GetFloorObject(floor).SetActive(floor == m_CurrentFloor);
}

}  // namespace game
