#include "game/world/objects/custody.h"

#include "game/world/app.h"
#include "game/world/input/input_process.h"
#include "game/world/objects/gravity_object.h"

namespace game {

void CancelFall(SceneObject& thing) {
  for (const auto& gravity : thing.GetComponents<GravityObject>()) gravity->StopMoving();
}

void LetGo(SceneObject& thing) {
  App::Instance()->m_Inputs->ForceObjectUp(thing);
  for (const Handle<IKeeper>& keeper : thing.GetComponentsInParent<IKeeper>(Inactive::Include)) {
    if (keeper) keeper->LetGoOf(thing);
  }
  CancelFall(thing);
}

void Discard(Handle<SceneObject> thing, float seconds) {
  if (!thing) return;
  LetGo(*thing);
  if (const auto touchable = thing->GetComponent<InteractableObject>()) touchable->EnableInteraction(false);
  Destroy(thing, seconds);
}

}  // namespace game
