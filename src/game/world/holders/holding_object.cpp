/*
 * Lets things that are dragged onto a tray be laid on it and taken off again. A contact makes an
 * offer on the thing's release, `Lay` takes the offer up and pins the thing, and `MoveToHolder`
 * glides it onto the line and makes it a child. The next press, or a call from outside, ends in
 * `LetGoOf`, which returns the thing to its floor. Contacts are ignored while the carrier itself
 * is dragged or falling.
 */
#include "game/world/holders/holding_object.h"

#include "engine/physics/collider.h"
#include "game/world/objects/inertable_object.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr float kGlideTime = 0.3f;
/// The step in depth is divided by the world's x, but by no less than this.
constexpr float kLeastDivisor = 0.5f;

}  // namespace

DEFINE_TYPE(HoldingObject) {
  FIELD(m_Offset);
  FIELD(m_OffsetY);
  FIELD(m_Width);
  FIELD(m_HoldingObjects);
  FIELD(m_Parent);
}

void HoldingObject::OnStart() {
  if (!m_Parent && Owner().Parent()) m_Parent = Owner().Parent()->GetComponent<GravityObject>();
}

bool HoldingObject::IsCarrierMoving() const {
  return m_Parent && (m_Parent->m_Pressed || m_Parent->m_IsFalling);
}

void HoldingObject::OnContactEnter(Collider& other) {
  const Handle<InertableObject> rolling = m_Parent.As<InertableObject>();
  if (IsCarrierMoving() || (rolling && rolling->m_FreeRide)) return;
  const Handle<GravityObject> thing = other.GetComponent<GravityObject>();
  // Only a dragged thing gets the offer. One that contains this tray is left out, as it would
  // otherwise become a child of its own descendant.
  if (!thing || !thing->m_Pressed || !thing->m_CanBeHolding || Owner().IsWithin(other.Owner())) return;
  m_HoldingObjects.push_back(thing);
  thing->AddEvent(ActionType::Up, Owner(), {this, [this, thing] { Lay(*thing); }}, 1);
}

void HoldingObject::OnContactExit(Collider& other) {
  const Handle<GravityObject> thing = other.GetComponent<GravityObject>();
  // A contact lost while the carrier moves changes nothing, so the list may still name a thing
  // that no longer touches.
  if (IsCarrierMoving() || !thing || !thing->m_CanBeHolding) return;
  const auto entry = std::ranges::find(m_HoldingObjects, thing.Id(), &Handle<MovingObject>::Id);
  if (entry != m_HoldingObjects.end()) m_HoldingObjects.erase(entry);
  thing->RemoveEvent(ActionType::Up, Owner());
}

void HoldingObject::Lay(GravityObject& thing) {
  // Asked again, because the hierarchy may have changed between the contact and the release.
  if (Owner().IsWithin(thing.Owner())) return;
  Pin(thing.Owner());
  thing.m_IsHolding = true;
  MoveToHolder(thing.Owner());
  thing.AddEvent(ActionType::Down, Owner(), {this, [this, laid = Handle(thing.Owner())] { LetGoOf(*laid); }},
                 1);
}

void HoldingObject::LetGoOf(SceneObject& thing) {
  const Handle<GravityObject> laid = thing.GetComponent<GravityObject>();
  // The event on the press doubles as the record that the thing lies here. It is removed first, so
  // a second call stops at this line.
  if (!laid || !laid->IsKeyExists(ActionType::Down, Owner())) return;
  laid->RemoveEvent(ActionType::Down, Owner());
  laid->m_IsHolding = false;
  Unpin(thing);
  // Onto its floor rather than the top level, so that it sleeps with that floor if the child goes elsewhere
  // before it has landed.
  thing.SetParent(FloorObject(laid->m_Floor()));
}

void HoldingObject::MoveToHolder(SceneObject& thing) {
  const Vec3 middle = Position() + Vec3(m_Offset, m_OffsetY, 0);
  const Vec3 foot = thing.GetOrAddComponent<ObjectBottom>()->m_Center;
  // With the middle at x 5 and a width of 2, a thing at 7.3 whose foot is straight below its pivot
  // ends at 6.
  const float x = Clamp(thing.Position().x - foot.x, middle.x - m_Width / 2, middle.x + m_Width / 2);
  // With a width of 2 the step to the front is 0.05 at x 4 and 0.2 at x 1. From x 0.5 downwards it
  // stays at 0.4, where a plain division would fail at zero and change sign below it.
  const float z = middle.z - 0.1f * m_Width / std::max(x, kLeastDivisor);
  TweenPosition::Begin(thing, kGlideTime, {x, middle.y - foot.y, z}, thing.Position(), {},
                       UITweener::Method::Linear)
      ->MoveWith(Owner());
  thing.SetParent(Owner());
}

}  // namespace game
