#include "tools/playtest/game/on_view.h"

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "tools/playtest/aiming.h"

namespace playtest {

std::vector<Handle<SceneObject>> OnView(const std::function<bool(const SceneObject&)>& accepts) {
  std::vector<Handle<SceneObject>> objects;
  for (const Handle<Collider>& collider : Scenes::FindComponents<Collider>()) {
    SceneObject& object = collider->Owner();
    if (collider->IsActiveAndEnabled() && accepts(object) && IsOnScreen(PixelOf(object)))
      objects.emplace_back(object);
  }
  return objects;
}

}  // namespace playtest
