/*
 * Links presses to falling: a press ends the fall and a release can start one, both through the
 * shared gravity manager, whose rays also tell where the ground is.
 */
#include "game/world/objects/gravity_object.h"

#include "game/world/app.h"
#include "game/world/gravity/gravity_manager.h"

namespace game {

DEFINE_TYPE(GravityObject) {
  FIELD(m_PickSound);
  FIELD(m_DropSound);
  FIELD(m_UseGravity);
  FIELD(m_DisabledGravity);
  FIELD(m_CanRecycle);
  FIELD(m_CanChangeFloor);
  FIELD(m_CanChangeParent);
  FIELD(m_IsFalling);
  FIELD(m_Mask);
  FIELD(m_FallMethod);
}

void GravityObject::OnStart() {
  Base::OnStart();
  m_Collider = GetComponent<Collider>();
  if (m_UseGravity && !m_DontUseGravityOnStart && !m_DisabledGravity) ApplyGravity(false);
}

void GravityObject::ActionDown(Vec3 pointer) {
  StopMoving();
  Base::ActionDown(pointer);
  PickSound();
}

void GravityObject::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  // Tested after the base call, because a handler run there may have pinned the thing, and `Pin`
  // clears `m_UseGravity`.
  if (m_UseGravity && !m_DisabledGravity) ApplyGravity(true);
}

void GravityObject::ApplyGravity(bool with_sound) {
  if (!m_DisabledGravity) App::Instance()->m_Gravity->ApplyGravity(*this, with_sound);
}

void GravityObject::StopMoving() {
  App::Instance()->m_Gravity->CancelFall(*this);
}

float GravityObject::GetGroundDistance() const {
  return GravityManager::GetMinimumDistance(GravityManager::GetRays(*this));
}

Handle<SceneObject> GravityObject::GetGroundObject() const {
  return GravityManager::CalcDistanceAndTarget(GravityManager::GetRays(*this)).Owner();
}

void GravityObject::MoveToAmbulance(Handle<SceneObject> vehicle) {
  Owner().SetParent(vehicle);
  Owner().SetLocalPosition(WithZ(Owner().LocalPosition(), -1));
  const auto step_out = [this] {
    Owner().SetParent(CurrentFloorObject());
    RemoveEvent(ActionType::Up, Owner());
  };
  // The thing is its own key, so its distance of 0 is within the reach of 1. Release handlers run
  // before gravity is applied, so it changes parent before it falls. The handler may remove its
  // own entry because `GetClosestEvent` hands out a copy.
  AddEvent(ActionType::Up, Owner(), {this, step_out}, 1);
}

}  // namespace game
