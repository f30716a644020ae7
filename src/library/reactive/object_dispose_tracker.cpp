/*
 * Ties disposables to the life of a scene object, and engine objects to the life of a tracker. An
 * object that is active carries its own tracker component, while an inactive one gets it on a
 * child.
 */
#include "library/reactive/object_dispose_tracker.h"

#include "engine/engine.h"

namespace library {
namespace {

constexpr const char* kHolderName = "Dispose Tracker";

Handle<ObjectDisposeTracker> FindOrAddTracker(SceneObject& object) {
  if (const auto own = object.GetComponent<ObjectDisposeTracker>()) return own;
  // Finds the holder that an earlier call made while the object was inactive; otherwise each such
  // call would add another.
  for (const Handle<SceneObject>& child : object.Children()) {
    if (child->Name() != kHolderName) continue;
    if (const auto held = child->GetComponent<ObjectDisposeTracker>()) return held;
  }
  if (object.IsActiveInHierarchy()) return object.AddComponent<ObjectDisposeTracker>();

  // A component is told of its end only if it has been active, so this one wakes up elsewhere.
  const Handle<SceneObject> holder = SceneObject::Create(kHolderName);
  const auto tracker = holder->AddComponent<ObjectDisposeTracker>();
  // Parenting comes last, since under an inactive object the new component would not become
  // active.
  holder->SetParent(object);
  return tracker;
}

}  // namespace

DEFINE_TYPE(ObjectDisposeTracker) {}

ObjectDisposeTracker::~ObjectDisposeTracker() {
  Guarded([&] { tracker_.Dispose(); });
}

ITracker AsDisposableTracker(SceneObject& object) {
  return FindOrAddTracker(object)->tracker();
}

ITracker AsDisposableTracker(const Component& component) {
  return AsDisposableTracker(component.Owner());
}

void Track(const ITracker& tracker, Handle<Object> object) {
  // Play mode is checked at disposal, not when tracking starts.
  tracker.Track([object] { Engine::IsPlaying() ? Destroy(object) : DestroyImmediate(object); });
}

}  // namespace library
