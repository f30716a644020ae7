/*
 * Moves a thing between free and kept. Pinning ends its motion, gravity and ordering; `LetGo` ends
 * outside holds on it, and `Discard` does that before it destroys the thing.
 */
#include "game/world/objects/custody.h"

#include "game/world/app.h"
#include "game/world/input/input_process.h"
#include "game/world/objects/gravity_object.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

void SetLoose(SceneObject& thing, bool loose) {
  CancelGlide(thing);
  if (const auto gravity = thing.GetComponent<GravityObject>()) gravity->EnableGravity(loose);
  if (const auto ordered = thing.GetComponent<OrderedObject>()) ordered->EnableOrder(loose);
}

}  // namespace

void CancelFall(SceneObject& thing) {
  for (const auto& gravity : thing.GetComponents<GravityObject>()) gravity->StopMoving();
}

void CancelGlide(SceneObject& thing) {
  if (const auto glide = thing.GetComponent<TweenPosition>()) glide->SetEnabled(false);
}

void Pin(SceneObject& thing) {
  CancelFall(thing);
  SetLoose(thing, false);
}

void Unpin(SceneObject& thing) {
  SetLoose(thing, true);
}

void LetGo(SceneObject& thing) {
  App::Instance()->m_Inputs->ForceObjectUp(thing);
  // Ancestors are asked even when inactive, and each keeper decides for itself whether the thing
  // is its own.
  for (const Handle<IKeeper>& keeper : thing.GetComponentsInParent<IKeeper>(Inactive::Include)) {
    if (keeper) keeper->LetGoOf(thing);
  }
  // This comes last, since being released by a finger or a keeper can start a new fall.
  CancelFall(thing);
}

void Discard(Handle<SceneObject> thing, float seconds) {
  if (!thing) return;
  LetGo(*thing);
  if (const auto touchable = thing->GetComponent<InteractableObject>()) touchable->EnableInteraction(false);
  Destroy(thing, seconds);
}

}  // namespace game
