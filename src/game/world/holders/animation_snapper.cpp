/*
 * Seats a character instead of just holding a thing: it is pinned, posed through an animator bool
 * and locked if the seat says so, and a press on it undoes all this. `SnapDelegate` does the
 * seating and `GiveUp` is its counterpart. `OnSnapped` hands the occupant's ties on to the seat,
 * and `OnReleased` lifts them again. The second class keeps this course but glides the occupant
 * into another object's hierarchy.
 */
#include "game/world/holders/animation_snapper.h"

#include "game/world/characters/character.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {

DEFINE_TYPE(AnimationSnapper) {
  FIELD(m_Emotion);
  FIELD(m_LockAnimation);
  FIELD(m_StateName);
}

bool AnimationSnapper::CanTake(const Snapper& thing) const {
  const Handle<Character> character = thing.GetComponent<Character>();
  // A character that is already locked in a pose is refused, even when the seat is free.
  return character && !character->m_LockedAnimation && Base::CanTake(thing);
}

void AnimationSnapper::SnapDelegate(Snapper& thing, bool) {
  const Handle<Character> character = thing.GetComponent<Character>();
  if (m_LockAnimation) character->m_LockedAnimation = true;
  PlayEmotion(character);
  Pin(thing.Owner());
  m_HoldingObject = true;
  MoveToHolder(thing.Owner(), thing.m_Offset + m_MyOffset, false);
  // Leaving offers the seat again, so that a tap, or letting go nearby, seats the character again. One that
  // was seated by the data has had no offer yet; one that sat down keeps the offer that it took.
  const auto leave = [this, thing = Handle(thing)] {
    if (thing) GiveUp(*thing);
    if (thing) OfferAgain(*thing);
  };
  thing.AddEvent(ActionType::Down, Owner(), {this, leave}, 1);
  m_SnapObject = thing;
  thing.m_Parent = this;
}

void AnimationSnapper::GiveUp(Snapper& thing) {
  Character& character = *thing.GetComponent<Character>();
  if (m_LockAnimation) character.m_LockedAnimation = false;
  character.SetAnimatorState(GetStateName(false), false);
  Unpin(thing.Owner());
  // Only the occupant that the seat still names frees it. For another character the seat's own
  // state stays as it is.
  if (m_SnapObject == &thing) {
    m_HoldingObject = false;
    OnReleased(thing);
  }
  thing.Owner().SetParent(FloorObject(m_Floor()));
  thing.RemoveEvent(ActionType::Down, Owner());
}

void AnimationSnapper::MoveToHolder(SceneObject& thing, Vec3 offset, bool) {
  Base::MoveToHolder(thing, offset, false);
  thing.GetComponent<Character>()->SetAnimatorState(GetStateName(true), true);
}

void AnimationSnapper::PlayEmotion(Handle<Character> character) {
  if (character && m_Emotion != ExpressionType::Neutral) character->PlayFacialExpression(m_Emotion);
}

void AnimationSnapper::OnSnapped(Snapper& thing) {
  Base::OnSnapped(thing);
  const GravityObject& occupant = *thing.GetComponent<GravityObject>();
  if (occupant.m_LimitRadius) TetherLike(occupant);
  // An occupant without a radius may still be barred from other floors, so this is copied apart
  // from the tether. `Untether` gives it back in both cases.
  const Handle<GravityObject> own = m_GravityObject();
  if (own && !occupant.m_CanChangeFloor) own->m_CanChangeFloor = false;
}

void AnimationSnapper::OnReleased(Snapper& thing) {
  Base::OnReleased(thing);
  Untether();
}

void AnimationSnapper::SimulateSnap(SceneObject& character) {
  // The character is brought to the seat first, so that the glide does not start from wherever it
  // was. `CanTake` is not asked on this path: the caller has to know that the seat is free.
  character.SetParent(Owner());
  character.SetLocalPosition(m_MyOffset);
  SimulateSnap(*character.GetComponent<Snapper>());
}

DEFINE_TYPE(CustomParentAnimationSnapper) {
  FIELD(m_SnapParent);
}

void CustomParentAnimationSnapper::MoveToHolder(SceneObject& thing, Vec3 offset, bool) {
  // The place is reckoned from the seat, while the glide and the parent go by `m_SnapParent`,
  // which must be set. The time is fixed, whatever `m_TransitionSpeed` says.
  TweenPosition::Begin(thing, 0.4f, PlaceFor(thing, offset), thing.Position(),
                       {this, [this] { PlaySnapSound(); }}, UITweener::Method::EaseInOut)
      ->MoveWith(*m_SnapParent);
  thing.GetComponent<Character>()->SetAnimatorState(GetStateName(true), true);
  thing.SetParent(m_SnapParent);
}

}  // namespace game
