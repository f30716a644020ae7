/*
 * Replaces single steps of the common snap: the reach and the pick-up in the first holder, the
 * final angle in the second, the glide in the third.
 */
#include "game/world/holders/holder_variants.h"

namespace game {

DEFINE_TYPE(SnapperHolderDistance) {
  FIELD(m_MinDistance);
}

void SnapperHolderDistance::SnapDelegate(Snapper& thing, bool) {
  // A thing exactly at the limit is still taken: with a limit of 1, a distance of 1 passes and 1.2
  // does not.
  if (Distance2D(Position(), thing.Position()) > m_MinDistance) return;
  Pin(thing.Owner());
  m_HoldingObject = true;
  MoveToHolder(thing.Owner(), thing.m_Offset + m_MyOffset, false);
  thing.AddEvent(ActionType::Down, Owner(), {this, [this, thing = Handle(thing)] { PickUp(*thing); }}, 1);
  m_SnapObject = thing;
  thing.m_Parent = this;
}

void SnapperHolderDistance::PickUp(Snapper& thing) {
  CancelGlide(thing.Owner());
  thing.EnableOrder(true);
  m_HoldingObject = false;
  OnReleased(thing);
  RemoveSnapDelegate(thing);
  OfferAgain(thing);
}

DEFINE_TYPE(SnapperHolderRotate) {}

void SnapperHolderRotate::OnSnapped(Snapper& thing) {
  Base::OnSnapped(thing);
  // The angle is local to the holder, whose child the thing has become by now. The other two
  // angles are kept.
  thing.Owner().SetLocalEuler(WithZ(thing.Owner().LocalEuler(), 0));
}

DEFINE_TYPE(RotatingSnapperHolder) {}

void RotatingSnapperHolder::MoveToHolder(SceneObject& thing, Vec3 offset, bool) {
  PlaySnapSound();
  PlayEffect();
  // The parent has to come first, since the local pose set below counts from it.
  thing.SetParent(Owner());
  thing.SetLocalRotation(Owner().LocalRotation());
  thing.SetLocalPosition(offset);
}

}  // namespace game
