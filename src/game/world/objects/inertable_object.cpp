/*
 * Averages the sideways finger movement while a thing is held and turns it into a slide on
 * release. `OnFrame` decays that power and moves the thing, while `ApplyGravity` foresees the
 * slide to pick the ground for its fall.
 */
#include "game/world/objects/inertable_object.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "game/world/app.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/gravity/gravity_manager.h"

namespace game {
namespace {

constexpr float kSpentPower = 0.01f;
constexpr float kFlingPower = 0.3f;
constexpr float kDecayPerFrame = 1.05f;
constexpr float kFullSpeed = 10;  ///< Units a second.
constexpr float kLongestStep = 4;
/// At how many places along a slide the ground is sought.
constexpr int kPathSamples = 5;

}  // namespace

DEFINE_TYPE(InertableObject) {
  FIELD(m_DragPower);
  FIELD(m_CanSlide);
  FIELD(m_FreeRide);
  FIELD(m_Source);
}

void InertableObject::OnStart() {
  Base::OnStart();
  if (!m_Source) m_Source = GetComponent<AudioSource>();
}

void InertableObject::ActionDown(Vec3 pointer) {
  // The base press reaches `StopMoving` below, which zeroes the power and so halts a slide in
  // progress.
  Base::ActionDown(pointer);
  m_DragPowerList.Clear();
  StopRollingSound();
}

void InertableObject::ActionStay(Vec3 pointer) {
  if (m_CanSlide) {
    AddDragPower(Input::MouseX());
    m_DragPower = Clamp(GetAvarageDragPower(), -1, 1);
  }
  Base::ActionStay(pointer);
}

void InertableObject::ActionUp(Vec3 pointer) {
  m_DragPowerList.PadWithRest();
  // Both powers must be set before the base call, which can reach `ApplyGravity`: that reads the
  // last held power to tell a fling and the new one to foresee the path.
  m_InitialDragPower = std::exchange(m_DragPower, Clamp(GetAvarageDragPower(), -1, 1));
  Base::ActionUp(pointer);
}

void InertableObject::StopMoving() {
  Base::StopMoving();
  m_DragPower = 0;
}

void InertableObject::OnFrame() {
  if (!m_CanSlide) return;
  if (!HasPower()) {
    StopRollingSound();
    // The delegate is emptied before it is called, so one that sets a new `m_StopRide` does not
    // have it wiped.
    std::exchange(m_StopRide, {})();
  } else if (!m_Pressed) {
    Slide();
  }
}

void InertableObject::Slide() {
  if (m_DragPower == m_InitialDragPower) std::exchange(m_StartRide, {})();
  if (m_Source) m_Source->SetVolume(std::abs(2 * m_DragPower));
  m_DragPower /= kDecayPerFrame;
  if (!WasFlung()) return;
  // The target is clamped to the camera's limits, so the thing stops there even with power left.
  SetPosition(MoveTowards(Position(), getOffsetPos(), kFullSpeed * Time::Delta() * std::abs(m_DragPower)));
  OrderObject(ZLayer::Idle);
}

Vec3 InertableObject::getOffsetPos() const {
  float x = Position().x;
  // Replays the decay at this frame's length. From power 1 at 0.02 s a frame, the first step is
  // 0.19 units and some 95 steps add up to about 4.
  for (float power = std::abs(m_DragPower); power > kSpentPower;) {
    power /= kDecayPerFrame;
    x += Sign(m_DragPower) * std::min(power * kFullSpeed * Time::Delta(), kLongestStep);
  }
  return WithX(Position(), Clamp(x, m_CameraControll().m_MinX, m_CameraControll().m_MaxX));
}

void InertableObject::ApplyGravity(bool with_sound) {
  if (!m_CanSlide || !WasFlung()) return Base::ApplyGravity(with_sound);
  GravityManager& gravity = *App::Instance()->m_Gravity;
  const Vec3 path = getOffsetPos() - Position();
  GroundRays rays;
  GravityManager::EnableElevator(*this, false);
  // Samples stand at fifths of the path, so 4 units are probed at 0.8, 1.6, 2.4, 3.2 and 4; the
  // start is left out.
  for (int i = 1; i <= kPathSamples; ++i) {
    std::ranges::copy(GravityManager::GetRays(*this, path * static_cast<float>(i) / float{kPathSamples}),
                      std::back_inserter(rays));
  }
  GravityManager::EnableElevator(*this, true);
  const RayHit lowest = GravityManager::GetMaximumDistanceRay(rays);
  gravity.ApplyGravity(*this, {lowest}, lowest, with_sound, path);
}

void InertableObject::DropSound() {
  if (m_CanSlide && HasPower() && !m_Pressed) {
    if (!WasFlung()) {
      StopRollingSound();
    } else if (m_Source && !m_Source->IsPlaying()) {
      // The rolling sound starts in place of the drop sound, which is heard only if this one is
      // already playing or does not apply.
      return m_Source->Play();
    }
  }
  Base::DropSound();
}

bool InertableObject::HasPower() const {
  return std::abs(m_DragPower) > kSpentPower;
}

bool InertableObject::WasFlung() const {
  return std::abs(m_InitialDragPower) > kFlingPower;
}

void InertableObject::StopRollingSound() {
  if (m_Source && m_Source->IsPlaying()) m_Source->Stop();
}

}  // namespace game
