/*
 * Sets the face of whoever holds a phone, and keeps the phone's picture in step with being
 * pressed, mounted and let go. The overrides hand over to their base class, so the talking face,
 * the cord and the sprite build up in layers as the mount is applied. The desk handset also
 * remembers where it started, and goes back there when it ends up in nobody's hand.
 */
#include "game/props/everyday/reception/phones.h"

#include "engine/render/sprite_renderer.h"
#include "game/world/characters/character.h"
#include "game/world/characters/character_trigger.h"
#include "game/world/mounts/tether.h"
#include "game/world/scenery/show_only.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {

DEFINE_TYPE(TalkingMount) {}

void TalkingMount::OnActivated() {
  if (m_IsMounted && m_Trigger) m_Trigger->m_Parent->PlayFacialExpression(ExpressionType::Talk);
}

void TalkingMount::ApplyMountVisual(CharacterTrigger& trigger) {
  Base::ApplyMountVisual(trigger);
  trigger.m_Parent->PlayFacialExpression(ExpressionType::Talk);
}

void TalkingMount::ResetVisual(CharacterTrigger& trigger) {
  Base::ResetVisual(trigger);
  trigger.m_Parent->PlayFacialExpression(ExpressionType::Neutral);
}

DEFINE_TYPE(PhoneTop) {
  FIELD(m_DownSprite);
  FIELD(m_UpSprite);
  OPERATION(PlayReturnSound);
}

void PhoneTop::OnStart() {
  // Parent and place are read once at the start, because EnableTweenReturn takes the handset back
  // to both after drags and mounts.
  cradle_ = Owner().Parent();
  m_StartPosition = Position();
  m_TweenReturn = GetComponent<TweenPosition>();
  m_SpriteRenderer = GetComponent<SpriteRenderer>();
  Base::OnStart();
}

void PhoneTop::ActionDown(Vec3 pointer) {
  CancelGlide(Owner());
  Base::ActionDown(pointer);
  m_SpriteRenderer->SetSprite(m_UpSprite);
}

void PhoneTop::ActionUp(Vec3 pointer) {
  EnableGravity(false);
  Base::ActionUp(pointer);
  // Tested after the base has dealt with the release, so a handset that is mounted by then stays
  // where it is.
  if (!m_IsMounted) EnableTweenReturn();
}

void PhoneTop::EnableTweenReturn() {
  Owner().SetParent(cradle_);
  m_SpriteRenderer->SetSprite(m_DownSprite);
  m_TweenReturn->RestartTo(m_StartPosition);
}

void PhoneTop::ApplyMountVisual(CharacterTrigger& trigger) {
  Base::ApplyMountVisual(trigger);
  TieWearer(*trigger.m_Parent, *this);
  m_SpriteRenderer->SetFlipX(true);
}

void PhoneTop::ResetVisual(CharacterTrigger& trigger) {
  Base::ResetVisual(trigger);
  UntieWearer(*trigger.m_Parent, *this);
  m_SpriteRenderer->SetFlipX(false);
  // While the handset is still pressed it is left to the pointer, and ActionUp starts the return.
  if (!m_Pressed) EnableTweenReturn();
}

DEFINE_TYPE(Smartphone) {
  FIELD(m_Sprites);
}

void Smartphone::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  EnableSprite(SpriteType::Picked);
}

void Smartphone::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  EnableSprite(m_IsMounted ? SpriteType::Picked : SpriteType::Ground);
}

void Smartphone::ResetVisual(CharacterTrigger& trigger) {
  Base::ResetVisual(trigger);
  EnableSprite(SpriteType::Ground);
}

void Smartphone::EnableSprite(SpriteType type) {
  // The enum's value is the index, so m_Sprites must hold the Ground picture first and the Picked
  // one second.
  ShowOnly(m_Sprites, static_cast<int>(type));
}

}  // namespace game
