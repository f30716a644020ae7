/*
 * Moves the camera sideways, by a finger's drag, by the momentum left after it, and by a thing
 * held near the screen's edge. CameraProcessDown records the grabbed world point,
 * CameraProcessHold pulls that point back under the finger and measures the drag's power, and
 * OnFrame spends the power while m_WasDown is false.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/world/app.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/input/input_process.h"
#include "game/world/shortcuts.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr float kSpentPower = 0.01f;
constexpr float kDecayPerFrame = 1.15f;
constexpr float kSpringStrength = 0.5f;
/// The share of the screen's width beyond which a held thing pans the camera.
constexpr float kEdgeZoneStart = 0.85f;

}  // namespace

void CameraControll::OnFrame() {
  if (const float ratio = m_Camera->Aspect(); ratio != m_CameraRatio) {
    // The view's edge beside the elevator stays, as on entering, and a window that has grown must not look
    // past the end of the building.
    const float widening = m_Camera->orthographic_size * (ratio - m_CameraRatio);
    const bool right_of_elevator = GetCameraPosition().x > m_ElevatorCollider->Owner().Position().x;
    // Stored before LimitPosition, which reads it. With size 5 and a ratio going from 1.5 to 1.8,
    // the half-width and the shift are both 1.5, so one side edge stays put.
    m_CameraRatio = ratio;
    const Vec3 kept = GetCameraPosition() + Vec3(right_of_elevator ? widening : -widening, 0, 0);
    m_Camera->SetPosition(LimitPosition(false, kept));
  }
  if (m_EnabledMovement && !m_WasDown && m_DragPower > kSpentPower) Glide();
}

void CameraControll::CameraProcessDown(Vec3 pointer) {
  if (!m_EnabledMovement) return;
  StopGliding();
  m_WasDown = true;
  m_CameraStartPosition = PointerToWorld(pointer);
}

void CameraControll::CameraProcessHold(Vec3 pointer) {
  if (!m_EnabledMovement || !m_WasDown) return;
  if (App::Instance()->m_Inputs->IsOverOpenStrip()) return StopGliding();
  // Grabbed at x 3 with the finger now over x 2, the difference is -1 and the target lies 1 to the
  // right.
  m_Diference = {PointerToWorld(pointer).x - m_CameraStartPosition.x, 0, 0};
  m_DragPowerList.Add(std::abs(Input::MouseX()));
  m_DragPower = Clamp01(m_DragPowerList.Average());
  EaseTowards(LimitPosition(true, GetCameraPosition() - m_Diference), 1);
}

void CameraControll::ProcessDragToEgdes(float viewport_x) {
  // Set outside the edge zone too, so that OnFrame does not glide meanwhile.
  m_WasDown = true;
  const float depth_in_zone = std::max(viewport_x, 1 - viewport_x) / kEdgeZoneStart - 1;
  if (depth_in_zone <= 0) return;
  const float step = Sign(viewport_x - 0.5f) * depth_in_zone * 0.5f * m_MoveSpeed * Time::Delta();
  m_Camera->SetPosition(GetCameraPosition() + Vec3(step, 0, 0));
}

Vec3 CameraControll::LimitPosition(bool soft, Vec3 position) const {
  // With size 5, ratio 2 and limits 0 and 50, x stays within 10 to 40, or 9 to 41 with a soft
  // offset of 1. If the view is wider than the building, the right limit wins.
  const float margin = m_Camera->orthographic_size * m_CameraRatio - (soft ? m_SoftOffset : 0);
  return WithX(position, std::min(std::max(position.x, m_MinX + margin), m_MaxX - margin));
}

void CameraControll::StopGliding() {
  m_DragPowerList.Clear();
  m_DragPower = 0;
}

void CameraControll::Glide() {
  const Vec3 ahead = GetCameraPosition() - m_Diference;
  if (IsOutOfScreen(ahead)) return EaseTowards(LimitPosition(false, ahead), kSpringStrength);
  // Spent only within the limits. From 1, the power falls below kSpentPower after 33 such frames.
  m_DragPower /= kDecayPerFrame;
  EaseTowards(ahead, m_DragPower);
}

void CameraControll::EaseTowards(Vec3 target, float strength) {
  m_Camera->SetPosition(Lerp(GetCameraPosition(), target, m_MoveSpeed * Time::Delta() * strength));
}

}  // namespace game
