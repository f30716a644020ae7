/*
 * Handles the press, hold, release and tap of a thing and, for each, runs the nearest fitting
 * handler registered on it. Registrations go to the tables of the object's first component, while
 * each input method reads its own component's table and does nothing while `m_CanInteract` is off.
 */
#include "game/world/objects/interactable_object.h"

#include "engine/physics/box_collider_3d.h"
#include "engine/physics/collider.h"
#include "game/world/objects/gravity_object.h"
#include "library/functional/log.h"

namespace game {

DEFINE_TYPE(InteractableObject) {
  FIELD(m_GravityObj);
  FIELD(m_IsHolding);
  FIELD(m_CanInteract);
  FIELD(m_Pressed);
  OPERATION(EnableInteraction);
}

void InteractableObject::ActionDown(Vec3) {
  if (!m_CanInteract) return;
  SetPressed(true);
  m_PressedTime = Time::Now();
  // Reach is ignored on a press, so the nearest key's handler runs however far away it is.
  GetClosestEvent(m_ExtraDownEvent, true, false)();
}

void InteractableObject::ActionUp(Vec3 pointer) {
  if (!m_CanInteract) return;
  SetPressed(false);
  // The tap comes before the release handler and after `m_Pressed` is cleared, so both already see
  // the thing as let go.
  if (CanClick()) ActionClick(pointer);
  GetClosestEvent(m_ExtraUpEvent, false, true)();
}

void InteractableObject::ActionStay(Vec3) {
  if (m_CanInteract) GetClosestEvent(m_ExtraHoldEvent, false, false)();
}

void InteractableObject::ActionClick(Vec3) {
  if (m_CanInteract) GetClosestEvent(m_ExtraClickEvent, false, false)();
}

bool InteractableObject::CanClick() {
  return Time::Now() - m_PressedTime < kClickTime;
}

void InteractableObject::SetPressed(bool value) {
  if (value != m_Pressed) Log::Info((value ? "Interactable ActionDown " : "Interactable ActionUp ") + Name());
  SetOnAll(&InteractableObject::m_Pressed, value);
}

void InteractableObject::EnableInteraction(bool value) {
  SetOnAll(&InteractableObject::m_CanInteract, value);
  for (const Handle<Collider>& collider : GetComponents<Collider>()) {
    if (collider) collider->SetEnabled(value);
  }
}

void InteractableObject::AddEvent(ActionType type, Handle<SceneObject> key, ActionDelegate action,
                                  float distance) {
  SharedTable(type).Add({key, std::move(action), distance});
}

void InteractableObject::RemoveEvent(ActionType type, Handle<SceneObject> key) {
  SharedTable(type).Remove(key);
}

void InteractableObject::RemoveAllEvents(ActionType type) {
  SharedTable(type).Clear();
}

void InteractableObject::RemoveAllEvents() {
  for (ActionType type : {ActionType::Down, ActionType::Up, ActionType::Click, ActionType::Hold})
    RemoveAllEvents(type);
}

bool InteractableObject::IsKeyExists(ActionType type, Handle<SceneObject> key) const {
  return SharedTable(type).Contains(key);
}

ExtraEvents& InteractableObject::SharedTable(ActionType type) const {
  InteractableObject& first = *GetComponent<InteractableObject>();
  // The order must be that of `ActionType`, whose value is the index: `Hold` is 3 and so picks the
  // fourth table.
  const std::array tables{&first.m_ExtraDownEvent, &first.m_ExtraUpEvent, &first.m_ExtraClickEvent,
                          &first.m_ExtraHoldEvent};
  return *tables.at(static_cast<size_t>(type));
}

ActionDelegate InteractableObject::GetClosestEvent(const ExtraEvents& table, bool ignore_distance,
                                                   bool use_raycast) const {
  ActionDelegate closest;
  float least = kInfinity;
  for (const auto& [key, action, reach] : table.Entries()) {
    // A key must be strictly nearer than its own reach, so a reach of 0 never passes this test.
    // With one key 0.5 away reaching 0.4 and another 0.8 away reaching 1, the second one's handler
    // runs.
    if (!ignore_distance && Distance2D(Position(), key->Position()) >= reach) continue;
    if (use_raycast && !CanSee(*key)) continue;
    if (const float distance = glm::distance(Position(), key->Position()); distance < least) {
      least = distance;
      closest = action;
    }
  }
  // Still empty if no key fitted. Callers invoke the result unchecked, so an empty delegate has to
  // be callable.
  return closest;
}

bool InteractableObject::CanSee(const SceneObject& target) const {
  const Vec3 way = target.Position() - Position();
  const Handle<BoxCollider3D> hit = Physics::Raycast3D(Position(), Normalized(way), glm::length(way));
  if (!hit) return true;
  Log::Debug("GO " + Name() + " TARGET " + target.Name() + " HIT " + hit->Name());
  // A hit on the target itself still counts as seeing it; another object's collider does not.
  return &hit->Owner() == &target;
}

Handle<GravityObject> InteractableObject::m_GravityObject() const {
  return m_GravityObj ? m_GravityObj : GetComponent<GravityObject>();
}

}  // namespace game
