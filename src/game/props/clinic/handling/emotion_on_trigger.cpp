/*
 * Gives a person a face, and if asked closed eyes, when a held object touches the head. The exit
 * opens the eyes again but leaves the face as it is.
 */
#include "game/props/clinic/handling/emotion_on_trigger.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/world/characters/character.h"
#include "game/world/characters/character_trigger.h"

namespace game {

DEFINE_TYPE(EmotionOnTrigger) {
  FIELD(m_Emotion);
  FIELD(m_CloseEyes);
}

void EmotionOnTrigger::OnContactEnter(Collider& other) {
  const Handle<HatTrigger> head = other.GetComponent<HatTrigger>();
  if (!head || !GetComponent<MovingObject>()->m_Pressed) return;
  Character& person = *head->m_Parent;
  // A face would disturb a sound in progress, so it is skipped then; the eyes close regardless.
  if (!person.IsPlayingSound()) person.PlayFacialExpressionFast(m_Emotion);
  if (m_CloseEyes) person.m_EyeAnimator().SetBool("Close", true);
}

void EmotionOnTrigger::OnContactExit(Collider& other) {
  const Handle<HatTrigger> head = other.GetComponent<HatTrigger>();
  // Does not ask whether the object is still held, so eyes closed by a tool that was since let go
  // still open.
  if (m_CloseEyes && head && head->m_Parent) head->m_Parent->m_EyeAnimator().SetBool("Close", false);
}

}  // namespace game
