/*
 * Collects the root objects of the loaded scenes, and runs a callback on those components of an
 * object whose class, known only at run time, is or derives from a given one.
 */
#include "library/util/component_traversal.h"

#include "engine/scene/scenes.h"
#include "library/functional/log.h"

namespace library::Misc {
namespace {

// Climbs from the component's own type through its bases, comparing addresses, so a class is a
// kind of itself.
bool IsKindOf(const Component& component, const TypeInfo& wanted) {
  for (const TypeInfo* type = component.Reflect().type; type; type = type->base) {
    if (type == &wanted) return true;
  }
  return false;
}

}  // namespace

std::vector<Handle<SceneObject>> LoadedRoots() {
  std::vector<Handle<SceneObject>> roots;
  for (const Scene* scene : Scenes::Loaded()) std::ranges::copy(scene->Roots(), std::back_inserter(roots));
  return roots;
}

void Run(Handle<Component> component, const ComponentRunnerDelegate2::Run& f, const TypeInfo& type) {
  if (!component) return Log::Error("component == null on static run");
  if (!f) return;
  Run<Component>(component, [&](Component& candidate) {
    if (IsKindOf(candidate, type)) f(candidate);
  });
}

}  // namespace library::Misc
