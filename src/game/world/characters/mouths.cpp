/*
 * Opens a character's mouth for a held thing and feeds the character food that is let go. Contact
 * leads to OpenFor, which notes the thing and opens the mouth after a delay; food also gets an Up
 * event that leads through Eat to Swallow. The contact handlers share the notes on the current
 * thing, and Forget clears them once food leaves or is eaten. A poured drink takes a shorter way,
 * through StartPour and EndPour.
 */
#include "game/world/characters/mouths.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/props/clinic/handling/object_color.h"
#include "game/world/characters/character.h"
#include "game/world/characters/character_trigger.h"
#include "game/world/mounts/mount_refactor.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr float kSwallowTime = 0.4f;
constexpr Color kCrumbBrown{126 / 255.f, 105 / 255.f, 36 / 255.f};

bool IsFood(const SceneObject& thing) {
  return thing.Tag() == "Food";
}
bool IsFoodOrBrush(const SceneObject& thing) {
  return IsFood(thing) || thing.Tag() == "ToothBrush";
}

void SpitOutSoother(const SceneObject& head) {
  const Handle<SceneObject> place = head.Find("SootherTrigger");
  const Handle<CharacterTrigger> lips = place ? place->GetComponent<CharacterTrigger>() : nullptr;
  // Fetched before the mount is removed, because the handle is still needed afterwards to strip
  // the soother's events. If there is no such trigger or it holds nothing, nothing happens.
  const Handle<MountRefactor> soother = lips ? lips->m_MountedObject : nullptr;
  if (!soother) return;
  lips->RemoveCurrentMount(nullptr, true);
  soother->RemoveAllEvents(ActionType::Down);
  soother->RemoveAllEvents(ActionType::Up);
  lips->m_MountedObject = nullptr;
}

}  // namespace

DEFINE_TYPE(CharacterMouth) {
  OPERATION(SetMouthSprite);
}

void CharacterMouth::SetMouthSprite(int id) {
  if (!m_Character) return;
  if (!m_Renderer) m_Renderer = GetComponent<SpriteRenderer>();
  m_Renderer->SetSprite(m_Character->m_MouthSprites.at(id));
}

DEFINE_TYPE(MouthOpen) {
  FIELD(m_Character);
}

void MouthOpen::OnStart() {
  Base::OnStart();
  if (!m_Character) m_Character = GetComponentInParent<Character>();
}

void MouthOpen::OnContactEnter(Collider& other) {
  const Handle<MovingObject> thing = other.GetComponent<MovingObject>();
  if (!thing || !thing->m_Pressed) return;
  if (IsFoodOrBrush(other.Owner())) {
    OpenFor(*thing, 0.4f);
  } else if (other.GetComponent<IToothTool>()) {
    OpenFor(*thing, 0.3f);
  }
  if (!IsFood(other.Owner())) return;
  thing->AddEvent(ActionType::Up, Owner(), {this, [this, thing] { Eat(*thing); }}, 1);
  m_Food = other.Owner();
  m_HadFood = true;
}

void MouthOpen::OnContactStay(Collider& other) {
  // Food in a raised hand touches the head before it is picked up.
  if (!m_InTriggerObject && IsFood(other.Owner())) OnContactEnter(other);
  // Forget clears both fields together, so a lost m_Food with m_HadFood still set means that the
  // food vanished without leaving or being eaten here. The mouth then has to be closed.
  if (!m_HadFood || m_Food) return;
  m_Character->PlayFacialExpressionFast(ExpressionType::Neutral);
  m_HadFood = false;
}

void MouthOpen::OnContactExit(Collider& other) {
  const Handle<MovingObject> thing = other.GetComponent<MovingObject>();
  if (!thing || !m_Character) return;
  if (IsFoodOrBrush(other.Owner())) {
    if (thing->m_Pressed || m_InTriggerObject == thing) CloseAfter(*thing);
    if (m_Food) m_Character->PlayFacialExpressionFast(ExpressionType::Neutral);
    Forget();
  } else if (thing->m_Pressed && other.GetComponent<IToothTool>()) {
    CloseAfter(*thing);
    m_StillInTrigger = false;
  }
}

void MouthOpen::OpenFor(MovingObject& thing, float delay) {
  m_InTriggerObject = thing;
  m_StillInTrigger = true;
  Invoke([this] { DelayedOpen(); }, delay);
  SpitOutSoother(Owner());
}

void MouthOpen::DelayedOpen() {
  // Things may have changed during the delay: food that enters and leaves within 0.2 s has cleared
  // these fields before the call at 0.4 s, and the mouth stays shut.
  if (m_StillInTrigger && m_InTriggerObject && m_InTriggerObject->m_Pressed)
    m_Character->PlayFacialExpressionFast(ExpressionType::Open);
}

void MouthOpen::CloseAfter(MovingObject& thing) {
  thing.RemoveEvent(ActionType::Up, Owner());
  m_Character->PlayFacialExpressionFast(ExpressionType::Neutral);
}

void MouthOpen::Forget() {
  m_InTriggerObject = nullptr;
  m_StillInTrigger = false;
  m_Food = nullptr;
  m_HadFood = false;
}

void MouthOpen::Eat(MovingObject& food) {
  // Comes first, so that neither the bite's exit nor its disappearance sets the face back to
  // neutral while the character is eating.
  Forget();
  const Handle<SceneObject> bite = food.Owner();
  Pin(*bite);
  food.EnableInteraction(false);
  TweenScale::Begin(bite, kSwallowTime, Vec3(0.4f));
  // Runs as long as the shrinking, so the bite is smallest as it reaches the mouth; the end of
  // this tween triggers Swallow.
  TweenPosition::Begin(bite, kSwallowTime, Position() + Vec3(0, 0.05f, -0.05f), bite->Position(),
                       {this, [this, bite] { Swallow(*bite); }}, UITweener::Method::EaseIn);
}

void MouthOpen::Swallow(SceneObject& food) {
  const Handle<ObjectColor> own = food.GetComponent<ObjectColor>();
  const Handle<IMedicine> pill = food.GetComponent<IMedicine>();
  // Read now and captured by value, since the food is discarded below while the callback may still
  // be waiting. Food that is no medicine passes None.
  const ConditionType cured = pill ? pill->HealType() : ConditionType::None;
  m_Character->PlayFacialExpressionFast(ExpressionType::Eat, own ? own->m_Color : kCrumbBrown,
                                        {this, [this, cured] { m_Character->Heal(cured); }});
  Discard(food);
}

DEFINE_TYPE(FillableMouth) {}

void FillableMouth::StartPour() {
  // Relies on a HatTrigger on the same object, whose parent is the character that drinks.
  GetComponent<HatTrigger>()->m_Parent->PlayFacialExpressionFast(ExpressionType::Drink);
  SpitOutSoother(Owner());
}

void FillableMouth::EndPour() {
  GetComponent<HatTrigger>()->m_Parent->PlayFacialExpressionFast(ExpressionType::Neutral);
}

DEFINE_TYPE(CanEatFood) {
  FIELD(m_Eatable);
  FIELD(m_CharacterLikeEat);
  FIELD(m_CharactersWontEat);
}

bool CanEatFood::CanEat(Handle<Character> character) const {
  // A refusal needs just one entry in m_CharactersWontEat; m_CharacterLikeEat has no say here.
  return m_Eatable && std::ranges::count(m_CharactersWontEat, character) == 0;
}

}  // namespace game
