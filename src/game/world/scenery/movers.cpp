/*
 * Moves, turns and scales scenery a little each frame, mostly from the time that has passed.
 * RollAlong works in the late frame from the distance its object has covered since the last one.
 * RandomLocalTween has no frame step: it starts a tween, whose end starts the next.
 */
#include "game/world/scenery/movers.h"

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr Vec3 kForward(0, 0, 1);
constexpr int kLargestGlintOffset = 20;
constexpr float kWanderSpeed = 100;

void Turn(SceneObject& object, float degrees) {
  // Multiplying on the right turns the object about its own z axis; normalizing stops rounding
  // errors from building up over many frames.
  object.SetLocalRotation(glm::normalize(object.LocalRotation() * FromEuler({0, 0, degrees})));
}

}  // namespace

DEFINE_TYPE(FreezeLocalPos) {}

DEFINE_TYPE(Rotate) {
  FIELD(m_SpeedX);
  FIELD(m_SpeedY);
  FIELD(m_SpeedZ);
}

void Rotate::OnFrame() {
  // Wrapping keeps the angles small and so precise; -10 becomes 350.
  m_Angle = glm::mod(m_Angle + Time::Delta() * Vec3(m_SpeedX, m_SpeedY, m_SpeedZ), 360.f);
  Owner().SetEuler(m_Angle);
}

DEFINE_TYPE(RotatingElement) {
  FIELD(m_Speed);
}

void RotatingElement::OnFrame() {
  Turn(Owner(), m_Speed * Time::Delta());
}

DEFINE_TYPE(RollAlong) {
  FIELD(radius_);
}

void RollAlong::OnLateFrame() {
  const float way = Position().x - std::exchange(last_x_, Position().x);
  // Moving 0.5 to the right with a radius of 0.5 turns it by -1 radian, about -57.3 degrees.
  if (way != 0) Turn(Owner(), -way / radius_ * kRadToDeg);
}

DEFINE_TYPE(ScaleByAngle) {}

void ScaleByAngle::OnStart() {
  m_Offset = static_cast<float>(Random::Range(-kLargestGlintOffset, kLargestGlintOffset));
}

void ScaleByAngle::OnFrame() {
  const Vec3 view = Camera::Main()->Owner().Rotation() * kForward;
  const Vec3 facing = FromEuler({0, m_Offset, 0}) * Owner().Rotation() * kForward;
  // Rounding can push the dot product just past 1, where acos would give NaN.
  const float angle = std::acos(Clamp(glm::dot(view, facing), -1, 1)) * kRadToDeg;
  // Up to 2 degrees off the view the scale is 1; at 20 degrees it is 1/10.
  Owner().SetLocalScale(Vec3(1 / Clamp(angle / 2, 1, 180)));
}

DEFINE_TYPE(RandomLocalTween) {
  FIELD(m_Positions);
  OPERATION(StartMoving);
  OPERATION(StopAnimation);
}

void RandomLocalTween::OnStart() {
  m_Tween = GetComponent<TweenLocalPosition>();
  StartMoving();
}

void RandomLocalTween::StartMoving() {
  if (m_Positions.size() < 2) {
    m_Tween->SetEnabled(false);
    return LogError("RandomLocalTween on " + Owner().Path() + " needs at least two positions.");
  }
  const Vec3 target = GetPosition();
  // Only the y distance counts: 50 units up or down take half a second.
  m_Tween->duration = std::abs(target.y - Owner().LocalPosition().y) / kWanderSpeed;
  m_Tween->onFinished = {this, &RandomLocalTween::StartMoving};
  m_Tween->RestartTo(target);
}

void RandomLocalTween::StopAnimation() {
  m_Tween->onFinished = {};
}

Vec3 RandomLocalTween::GetPosition() {
  const int count = static_cast<int>(m_Positions.size());
  // The step runs from 1 to count - 1, so the same index never comes twice running. With three
  // positions, index 2 and a step of 1 lead to 0.
  m_LastIndex = (m_LastIndex + Random::Range(1, count)) % count;
  return m_Positions[m_LastIndex];
}

}  // namespace game
