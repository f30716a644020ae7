/*
 * Lets a shelf refill itself. The pressed object is the one that leaves: it puts a copy of itself
 * on the shelf, moves to the floor and reports to the shelf's limiter. The copy does the same at
 * its own first press.
 */
#include "game/props/clinic/behaviours/dispensers.h"

#include "game/world/objects/limited_supply.h"

namespace game {

DEFINE_TYPE(ObjectInstanceLimiter) {
  FIELD(m_MaxCount);
  FIELD(m_FruitList);
}

void ObjectInstanceLimiter::AddInstance(Handle<SceneObject> g) {
  AddToSupply(m_FruitList, g, m_MaxCount);
}

DEFINE_TYPE(ObjectInstanceCreator) {
  FIELD(m_ResetRotation);
  FIELD(m_Dublicated);
}

void ObjectInstanceCreator::ActionDown(Vec3 pointer) {
  if (!m_Dublicated) CreateInstance();
  Base::ActionDown(pointer);
}

void ObjectInstanceCreator::CreateInstance() {
  const Handle<SceneObject> shelf = Owner().Parent();
  const Handle<SceneObject> copy = Instantiate(Owner(), shelf);
  copy->SetName(Name());
  // The copy takes over the state of the pressed thing, but nobody is holding it.
  for (const auto& component : copy->GetComponents<InteractableObject>()) component->m_Pressed = false;

  if (m_ResetRotation) Owner().SetLocalEuler({});
  if (!m_Parent && shelf) m_Parent = shelf->GetComponent<ObjectInstanceLimiter>();
  Owner().SetParent(FloorObject(m_Floor()));
  if (m_Parent) m_Parent->AddInstance(Owner());
  // Set only after copying, so that the copy still counts as being in the dispenser.
  m_Dublicated = true;
  Unpin(Owner());
}

DEFINE_TYPE(ExpandedInstance) {}

void ExpandedInstance::CreateInstance() {
  Base::CreateInstance();
  // The copy has been made by now, so its own children stay hidden.
  for (const auto& child : Owner().Children()) child->SetActive(true);
}

}  // namespace game
