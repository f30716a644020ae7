/*
 * Moves a scene object's position, scale or rotation towards targets, a step per late frame. Go
 * arms the component; OnLateFrame then waits out the delays, prepares the motions, runs the start
 * callbacks once, and updates the motions each frame. A motion switches itself off on arrival, and
 * when none is left enabled the component resets and disables itself before its finish callback
 * runs.
 */
#include "library/util/tween_adaptive.h"

namespace library {
namespace {

constexpr float kNoTime = 0.0001f;
constexpr float kCloseEnough = 0.003f;
constexpr float kSameAngle = 0.0001f;

/// By value, because a callback may replace itself.
void Call(std::function<void()> callback) {
  if (callback) callback();
}

}  // namespace

DEFINE_TYPE(TweenAdaptive) {}

TweenAdaptive& TweenAdaptive::Delay(float seconds) {
  m_Delay = seconds;
  return *this;
}

TweenAdaptive& TweenAdaptive::DelayUpdateFrames(int frames) {
  m_DelayUpdateFrames = frames;
  return *this;
}

TweenAdaptive& TweenAdaptive::DelayFixedUpdateFrames(int steps) {
  m_DelayFixedUpdateFrames = steps;
  return *this;
}

TweenAdaptive& TweenAdaptive::FinishMethod(Callback callback) {
  m_FinishMethod = std::move(callback);
  return *this;
}

TweenAdaptive& TweenAdaptive::StartMethod(Callback callback) {
  m_StartMethod = std::move(callback);
  return *this;
}

TweenAdaptive& TweenAdaptive::UpdateMethod(Callback callback) {
  m_UpdateMethod = std::move(callback);
  return *this;
}

void TweenAdaptive::Go() {
  SetEnabled(true);
  m_FirstFrameAfterGo = true;
}

void TweenAdaptive::Stop() {
  Reset();
  SetEnabled(false);
}

// The motions themselves stay in the list, so references from New remain valid, but their targets
// and callbacks are gone.
void TweenAdaptive::Reset() {
  ForEachEntity(&TweenAdaptiveEntityBase::Reset);
  m_Delay = 0;
  m_DelayUpdateFrames = m_DelayFixedUpdateFrames = 0;
  m_FinishMethod = m_StartMethod = m_UpdateMethod = nullptr;
  m_FirstFrameAfterGo = false;
}

void TweenAdaptive::OnFixedStep() {
  if (m_DelayFixedUpdateFrames > 0) --m_DelayFixedUpdateFrames;
}

void TweenAdaptive::OnLateFrame() {
  if (WaitOutDelays()) return;
  if (std::exchange(m_FirstFrameAfterGo, false)) {
    ForEachEntity(&TweenAdaptiveEntityBase::OnFirstFrameAfterGo);
    Call(m_StartMethod);
    ForEachEntity(&TweenAdaptiveEntityBase::RunStartMethod);
  }
  ForEachEntity(&TweenAdaptiveEntityBase::Update);
  Call(m_UpdateMethod);
  ForEachEntity(&TweenAdaptiveEntityBase::RunUpdateMethod);

  // With no motions at all this holds too, so the run ends in its first frame after the delays.
  if (!std::ranges::all_of(m_Entities, &TweenAdaptiveEntityBase::IsCompleted)) return;
  // Taken out first, because Stop clears it; called last, so that a Go inside it is not undone.
  Callback finish = std::move(m_FinishMethod);
  Stop();
  Call(std::move(finish));
}

// Frames are counted before seconds, while fixed steps run down alongside both. With 2 frames and
// 0.05 s at 0.02 s a frame, two frames pass, then three more (0.03, 0.01, -0.01), and the motion
// starts in the sixth.
bool TweenAdaptive::WaitOutDelays() {
  if (m_DelayUpdateFrames > 0) {
    --m_DelayUpdateFrames;
    return true;
  }
  if (m_Delay > 0) {
    m_Delay -= Time::Delta();
    return true;
  }
  return m_DelayFixedUpdateFrames > 0;
}

void TweenAdaptive::ForEachEntity(void (TweenAdaptiveEntityBase::*operation)()) {
  // By index, because a callback may add a motion.
  for (size_t i = 0; i < m_Entities.size(); ++i) (*m_Entities[i].*operation)();
}

void TweenAdaptiveMotion::Update() {
  if (!run_.enabled) return;
  if (run_.m_SmoothMul < 1)
    run_.m_SmoothMul = Clamp01(run_.m_SmoothMul + Time::Delta() * run_.m_SmoothIn * 0.1f);
  if (!Move(Next().Owner())) return;
  // Cleared before the callback, so that a Set made there enables the motion again and keeps the
  // component running.
  run_.enabled = false;
  Call(run_.m_FinishMethod);
}

void TweenAdaptiveMotion::RunUpdateMethod() {
  Call(run_.m_UpdateMethod);
}

void TweenAdaptiveMotion::RunStartMethod() {
  Call(run_.m_StartMethod);
}

// Covers the share of the remaining way that the frame takes of the remaining time. Unsmoothed,
// with 8 units and 0.4 s left, a 0.1 s frame moves 2 and the next a third of 6, again 2. A lower
// m_SmoothOut leaves more time, so later steps shrink.
bool TweenAdaptiveMotion::MoveVector3(Vec3& current) {
  if (run_.time_left <= kNoTime || glm::distance(current, run_.target) < kCloseEnough) {
    current = run_.target;
    run_.time_left = 0;
    return true;
  }
  const float share = std::min(Time::Delta() / run_.time_left, 1.0f);
  current += (run_.target - current) * share * run_.m_SmoothMul * run_.m_SmoothMul;
  // The minimum makes the time run out even when a smoothing factor is 0.
  run_.time_left -= std::max(run_.m_SmoothOut * Time::Delta() * run_.m_SmoothMul, kNoTime);
  return false;
}

void LocalScaleTA::OnFirstFrameAfterGo() {
  SceneObject& object = Next().Owner();
  Vec3 scale = object.LocalScale();
  for (int axis = 0; axis < 3; ++axis) {
    // A scale of 2 with target -3 becomes -2 here; a zero on either side changes nothing.
    if (scale[axis] * run_.target[axis] < 0) scale[axis] = -scale[axis];
  }
  object.SetLocalScale(scale);
}

float LocalRotationTA::ValidateAngle(float angle) const {
  if (!m_ValidateRotation) return angle;
  if (angle < 0) return std::fmod(angle, 360.0f) + 360;
  return angle > 360 ? std::fmod(angle, 360.0f) : angle;
}

void LocalRotationTA::Reset() {
  TweenAdaptiveEntity::Reset();
  m_ValidateRotation = true;
  m_Rotation = {};
}

void LocalRotationTA::OnFirstFrameAfterGo() {
  // Reset leaves zeros here, and Move would turn the object to them.
  m_Rotation = Next().Owner().Euler();
}

bool LocalRotationTA::Move(SceneObject& object) {
  // Going through world angles is lossy, so it is done only when something else has turned the object.
  if (object.Euler() != m_Rotation) object.SetEuler(m_Rotation);
  Vec3 angles = object.LocalEuler();
  bool arrived = true;
  for (int axis = 0; axis < 3; ++axis) {
    angles[axis] = run_.target[axis] - GetAngleDifference(angles[axis], run_.target[axis]);
    // No short circuit: each axis must move, and all with the same time_left, which is lowered
    // only after the loop.
    arrived &= MoveFloat(angles[axis], run_.target[axis]);
  }
  if (!arrived) run_.time_left -= Time::Delta();
  object.SetLocalEuler(angles);
  m_Rotation = object.Euler();
  return arrived;
}

bool LocalRotationTA::MoveFloat(float& current, float target) const {
  const bool arrived = run_.time_left <= kNoTime || std::abs(current - target) < kSameAngle;
  current = arrived ? target : Lerp(current, target, Time::Delta() / run_.time_left);
  return arrived;
}

// The signed short way round, from -180 to 180 for validated angles. From 350 to 10 the raw turn
// is -340, which becomes 20; Move then restates 350 as -10 and interpolates up to 10.
float LocalRotationTA::GetAngleDifference(float current, float target) const {
  const float turn = ValidateAngle(target) - ValidateAngle(current);
  return turn > 180 ? turn - 360 : turn < -180 ? turn + 360 : turn;
}

}  // namespace library
