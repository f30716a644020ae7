/*
 * These components react to touches by changing the depth, speed, collider or rotation of an
 * object, either their own or one linked to it. Several record the resting state in OnStart, alter
 * it while the object is held and put it back on release, so OnStart has to run before the first
 * touch. Some also hook a callback of a neighbouring component, so that part of the work happens
 * after the finger has gone, when a roll ends or the object lands.
 */
#include "game/props/clinic/behaviours/dragging.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/world/objects/inertable_object.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {

namespace {

constexpr float kToppleTime = 0.1f;

// Changes z alone, and skips an empty handle.
void SetDepth(Handle<SceneObject> object, float z) {
  if (object) object->SetPosition(WithZ(object->Position(), z));
}

}  // namespace

DEFINE_TYPE(ChildCollider) {
  FIELD(m_Parent);
}

void ChildCollider::OnStart() {
  // A list that was given is kept, even an empty one, which then forwards nothing. Just an unset
  // one is filled from the parent.
  if (!m_Parent) m_Parent = Owner().Parent()->GetComponents<InteractableObject>();
  Base::OnStart();
}

void ChildCollider::ActionDown(Vec3 pointer) {
  Forward(&InteractableObject::ActionDown, pointer);
}
void ChildCollider::ActionUp(Vec3 pointer) {
  Forward(&InteractableObject::ActionUp, pointer);
}
void ChildCollider::ActionStay(Vec3 pointer) {
  Forward(&InteractableObject::ActionStay, pointer);
}
void ChildCollider::ActionClick(Vec3 pointer) {
  Forward(&InteractableObject::ActionClick, pointer);
}

// The four touch handlers share this loop and name the member function to call. The call is
// virtual, so each component's own override runs. Empty handles are skipped.
void ChildCollider::Forward(void (InteractableObject::*action)(Vec3), Vec3 pointer) {
  if (!m_Parent) return;
  for (const auto& component : *m_Parent) {
    if (component) ((*component).*action)(pointer);
  }
}

DEFINE_TYPE(OrderOtherObject) {
  FIELD(m_ObjectToOrder);
  FIELD(m_Line);
}

void OrderOtherObject::OnStart() {
  Base::OnStart();
  m_InitPosition = m_ObjectToOrder->Position();
}

void OrderOtherObject::ActionDown(Vec3 pointer) {
  // A second finger finds it at the dragged depth, not at rest.
  if (!following_) m_InitPosition = m_ObjectToOrder->Position();
  Base::ActionDown(pointer);
}

void OrderOtherObject::ActionStay(Vec3 pointer) {
  Base::ActionStay(pointer);
  // From here until release ActionDown leaves m_InitPosition alone, so the depth copied below
  // can't be recorded as the resting one.
  following_ = true;
  // Runs after the base call, so a depth that the base gives this object is passed on in the same
  // call.
  SetDepth(m_ObjectToOrder, Position().z);
}

void OrderOtherObject::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  following_ = false;
  SetDepth(m_ObjectToOrder, m_InitPosition.z);
}

DEFINE_TYPE(KeepInitialPosition) {
  FIELD(m_Obj1);
  FIELD(m_Obj2);
}

void KeepInitialPosition::OnStart() {
  Base::OnStart();
  m_InitialZ1 = m_Obj1->Position().z;
  m_InitialZ2 = m_Obj2->Position().z;
}

void KeepInitialPosition::ActionUp(Vec3 pointer) {
  RestoreDepths();
  // Hooked anew on every release, replacing the callback the roller held. Without a roller, the
  // restore above is the only one.
  if (const auto roller = GetComponent<InertableObject>())
    roller->m_StopRide = {this, &KeepInitialPosition::RestoreDepths};
  Base::ActionUp(pointer);
}

void KeepInitialPosition::RestoreDepths() {
  SetDepth(m_Obj1, m_InitialZ1);
  SetDepth(m_Obj2, m_InitialZ2);
}

DEFINE_TYPE(DanglerSpinning) {
  FIELD(m_MaxSpeed);
  FIELD(m_Animator);
}

void DanglerSpinning::ActionStay(Vec3 pointer) {
  constexpr float kSpinPerMotion = -6;
  // Ends a SlowDown still running from the last release, which would otherwise overwrite the speed
  // set below.
  StopAllRoutines();
  Base::ActionStay(pointer);
  // With a limit of 12, a motion of 1.5 gives -9, while 3 gives -18 and is held at -12.
  SetSpeed(Clamp(kSpinPerMotion * Input::MouseX(), -m_MaxSpeed, m_MaxSpeed));
}

void DanglerSpinning::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  // The turn goes on in the direction it had. A speed of exactly 0 counts as negative and drifts
  // off at -1.
  m_TargetSpeed = m_CurrentSpeed > 0 ? 1 : -1;
  StartRoutine(SlowDown());
}

void DanglerSpinning::SetSpeed(float speed) {
  m_CurrentSpeed = speed;
  m_Animator->SetFloat("Speed", speed);
}

Routine DanglerSpinning::SlowDown() {
  constexpr float kBraking = 4;
  // The exact comparison ends because MoveTowards stops on the target instead of passing it.
  // Braking from 12 to 1 at 4 a second takes 2.75 seconds, and a slow 0.2 is raised to 1 the same
  // way.
  while (m_CurrentSpeed != m_TargetSpeed) {
    SetSpeed(MoveTowards(m_CurrentSpeed, m_TargetSpeed, kBraking * Time::Delta()));
    co_await NextFrame();
  }
}

DEFINE_TYPE(WiredObject) {
  FIELD(m_WireWidth);
  FIELD(m_Wire);
}

void WiredObject::ActionUp(Vec3 pointer) {
  constexpr float kSlack = 0.8f, kOnGround = 0.1f;
  Base::ActionUp(pointer);
  if (!m_CenterObj || GetGroundDistance() > kOnGround) return;
  const Vec3 centre = m_CenterObj->Position();
  // With a radius of 10, anything up to 8 from the centre stays as it was put. Farther out, the
  // tween runs between the resting place and the point four fifths of the way to it from the
  // centre.
  if (Distance2D(Position(), centre) <= kSlack * m_Radius) return;
  TweenPosition::Begin(Owner(), 0.5f, Lerp(centre, Position(), kSlack), Position(), {},
                       UITweener::Method::EaseOut);
}

DEFINE_TYPE(ResizeCollider) {
  FIELD(m_PickedOffset);
  FIELD(m_PickedSize);
}

void ResizeCollider::OnStart() {
  Base::OnStart();
  const auto box = GetComponent<BoxCollider>();
  // Read from the box itself, so the size set up on the collider is what each release brings back.
  m_GroundOffset = box->Offset();
  m_GroundSize = box->Size();
}

void ResizeCollider::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  Resize(m_PickedOffset, m_PickedSize);
}

void ResizeCollider::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  Resize(m_GroundOffset, m_GroundSize);
}

void ResizeCollider::Resize(Vec2 offset, Vec2 size) {
  const auto box = GetComponent<BoxCollider>();
  box->SetOffset(offset);
  box->SetSize(size);
}

DEFINE_TYPE(RotateOnGround) {
  FIELD(m_Rotation);
  FIELD(m_SmoothRotation);
  FIELD(m_RotateBack);
}

void RotateOnGround::OnStart() {
  Base::OnStart();
  // Recorded just here, so m_RotateBack must be set before the start for RotateBack to have a pose
  // to return to.
  if (m_RotateBack) m_InitRotation = Owner().LocalEuler();
  // Rotate is virtual, so a subclass's override is what runs on landing.
  m_GravityObject()->m_HitGroundDelegate = {this, &RotateOnGround::Rotate};
}

void RotateOnGround::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  RotateBack();
}

void RotateOnGround::Rotate() {
  if (!m_SmoothRotation) return Owner().SetEuler(m_Rotation);
  TweenRotation::Begin(Owner(), kToppleTime, m_Rotation);
}

void RotateOnGround::RotateBack() {
  if (!m_RotateBack) return;
  if (!m_SmoothRotation) return Owner().SetLocalEuler(m_InitRotation);
  TweenRotation::Begin(Owner(), kToppleTime, m_InitRotation);
}

}  // namespace game
