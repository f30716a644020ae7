/*
 * Runs the life of a snap, from offer to release. A contact with a dragged match puts an offer on
 * its release; taking it up leads through `SimulateSnap` to `SnapDelegate`, which pins the thing,
 * links both sides, moves it and waits for the next press. That press calls `GiveUp`, which undoes
 * the links, and then offers the place anew. A thing named from the start goes straight to
 * `SnapDelegate`, so `OnSnapped` is not called for it.
 */
#include "game/world/holders/snapper_holder.h"

#include "engine/physics/collider.h"
#include "game/world/characters/character.h"
#include "game/world/tweens/pose_tweens.h"
#include "library/functional/log.h"

namespace game {

DEFINE_TYPE(SnapperHolder) {
  FIELD(m_SnapTags);
  FIELD(m_SnapName);
  FIELD(m_minDistance);
  FIELD(m_MyOffset);
  FIELD(m_TransitionSpeed);
  FIELD(m_SnapSound);
  FIELD(m_HasEffect);
  FIELD(m_Effect);
  FIELD(m_EnableGravity);
  FIELD(m_HoldingObject);
  FIELD(m_SnapObject);
}

void SnapperHolder::OnStart() {
  Base::OnStart();
  if (!m_SnapObject) return;
  // Makes the next `PlaySnapSound` stay silent and set the flag again. The effect is not held back
  // by it.
  m_SkippedStartSnap = false;
  SnapDelegate(*m_SnapObject, true);
}

bool SnapperHolder::Matches(const SceneObject& object) const {
  // As soon as there is one tag, the name no longer counts.
  return m_SnapTags.empty() ? object.Name() == m_SnapName : std::ranges::count(m_SnapTags, object.Tag()) > 0;
}

Handle<Snapper> SnapperHolder::PressedMatch(const Collider& other) const {
  if (!Matches(other.Owner())) return nullptr;
  const Handle<Snapper> thing = other.GetComponent<Snapper>();
  return thing && thing->m_Pressed ? thing : nullptr;
}

void SnapperHolder::OnContactEnter(Collider& other) {
  if (m_HoldingObject) return;
  const Handle<Snapper> thing = PressedMatch(other);
  // A thing that contains this holder gets no offer, as it would become a child of its own
  // descendant.
  if (thing && !HasChild(other.Owner()) && !Owner().IsWithin(other.Owner())) AddSnappEvent(*thing);
}

void SnapperHolder::OnContactStay(Collider& other) {
  // Catches a thing that was pressed only after the contact began, or a holder that has become
  // free in the meantime.
  if (m_Timer.IsDue()) OnContactEnter(other);
}

void SnapperHolder::OnContactExit(Collider& other) {
  // `RemoveSnapDelegate` also takes away the event on the press, which a held thing needs in order
  // to be picked up. Offers left standing do no harm here, because `CanTake` refuses them while
  // the place is occupied.
  if (m_HoldingObject) return;
  if (const Handle<Snapper> thing = PressedMatch(other)) RemoveSnapDelegate(*thing);
}

void SnapperHolder::AddSnappEvent(Snapper& thing) {
  const auto snap = [this, thing = Handle(thing)] {
    // The state is checked at the release, as the holder may have been filled, or the thing
    // destroyed, since the offer.
    if (thing && CanTake(*thing)) SimulateSnap(*thing);
  };
  thing.AddEvent(ActionType::Up, Owner(), {this, snap}, m_minDistance);
}

bool SnapperHolder::CanTake(const Snapper& thing) const {
  return !m_HoldingObject && !Owner().IsWithin(thing.Owner());
}

void SnapperHolder::SimulateSnap(Snapper& thing) {
  SnapDelegate(thing, false);
  OnSnapped(thing);
}

void SnapperHolder::SnapDelegate(Snapper& thing, bool init) {
  Pin(thing.Owner());
  m_HoldingObject = true;
  // Set before the move, because a move without a glide plays the effect at once, and that reads
  // `m_SnapObject`.
  m_SnapObject = thing;
  thing.m_Parent = this;
  MoveToHolder(thing.Owner(), thing.m_Offset + m_MyOffset, init);
  // This drops the offers of other holders as well, so that one of them cannot claim the thing at
  // its next release.
  thing.RemoveAllEvents(ActionType::Up);
  const auto pick_up = [this, thing = Handle(thing)] {
    if (thing) GiveUp(*thing);
    if (thing) OfferAgain(*thing);
  };
  thing.AddEvent(ActionType::Down, Owner(), {this, pick_up}, 1);
}

void SnapperHolder::GiveUp(Snapper& thing) {
  // The hooks run first, while both sides still name each other and `Holder` still gives this
  // holder.
  OnReleased(thing);
  RemoveSnapDelegateP(thing);
}

void SnapperHolder::OfferAgain(Snapper& thing) {
  if (const auto collider = thing.GetComponent<Collider>()) OnContactEnter(*collider);
}

void SnapperHolder::RemoveSnapDelegateP(Snapper& thing) {
  RemoveSnapDelegate(thing);
  ReleaseSnap(thing);
}

void SnapperHolder::RemoveSnapDelegate(Snapper& thing) {
  thing.RemoveEvent(ActionType::Up, Owner());
  thing.RemoveEvent(ActionType::Down, Owner());
}

void SnapperHolder::ReleaseSnap(Snapper& thing) {
  const Handle<GravityObject> gravity = thing.GetComponent<GravityObject>();
  if (!gravity) Log::Error("GravityObject not found on: " + thing.Name());
  const Handle<Character> character = thing.GetComponent<Character>();
  // A character in the GUI keeps its parent and its pin. The links between the two are cleared
  // below in either case.
  if (!character || !character->m_InGUI) {
    // The holder's own floor: a snap that a ride forces may push off what was held.
    thing.Owner().SetParent(FloorObject(m_Floor()));
    Unpin(thing.Owner());
    if (gravity) gravity->EnableGravity(m_EnableGravity);
  }
  thing.m_Parent = nullptr;
  m_SnapObject = nullptr;
  m_HoldingObject = false;
}

Vec3 SnapperHolder::PlaceFor(SceneObject& thing, Vec3 offset) const {
  // For a holder at (2, 1, 0), no offset and a foot point at (0, -0.5, 0), the pivot goes to (2,
  // 1.5, -0.1).
  return Position() + offset - Vec3(0, 0, 0.1f) - thing.GetOrAddComponent<ObjectBottom>()->m_Center;
}

void SnapperHolder::MoveToHolder(SceneObject& thing, Vec3 offset, bool fast) {
  const Callback arrive(this, [this] {
    PlaySnapSound();
    PlayEffect();
  });
  if (fast || m_TransitionSpeed <= 0) {
    thing.SetPosition(PlaceFor(thing, offset));
    arrive();
  } else {
    TweenPosition::Begin(thing, m_TransitionSpeed, PlaceFor(thing, offset), thing.Position(), arrive,
                         UITweener::Method::EaseInOut)
        ->MoveWith(Owner());
  }
  thing.SetParent(Owner());
}

void SnapperHolder::PlaySnapSound() {
  if (std::exchange(m_SkippedStartSnap, true) && m_SnapSound != CustomSoundType::Null) PlaySound(m_SnapSound);
}

void SnapperHolder::PlayEffect() {
  // A glide can end after the thing has been released, and then there is no place for the effect.
  if (m_HasEffect && m_SnapObject) CreateParticle(m_Effect, m_SnapObject->Position() - Vec3(0, 0, 1));
}

void SnapperHolder::TetherLike(const GravityObject& occupant) {
  const Handle<GravityObject> own = m_GravityObject();
  if (!own) return;
  // `LimitRadius` is switched on just once, however often this is called, and `Untether` switches
  // it off once. Later calls only renew the values.
  if (!std::exchange(tethered_, true)) own->LimitRadius(true);
  own->m_LimitRadius = true;
  own->m_Radius = occupant.m_Radius;
  own->m_CenterObj = occupant.m_CenterObj;
  if (!occupant.m_CanChangeFloor) own->m_CanChangeFloor = false;
}

void SnapperHolder::Untether() {
  const Handle<GravityObject> own = m_GravityObject();
  if (!own) return;
  // Given back even without a tether, since a seat may have lost it to an occupant that had no
  // radius. The limit below is lifted only if `TetherLike` set it, so one that the holder had by
  // itself stays.
  own->m_CanChangeFloor = true;
  if (!std::exchange(tethered_, false)) return;
  own->LimitRadius(false);
  own->m_LimitRadius = false;
}

}  // namespace game
