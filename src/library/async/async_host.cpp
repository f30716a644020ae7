/*
 * Makes and finds the app-wide component that hosts routines without an owner, and passes the
 * engine's frame, pause, focus and quit calls on to its streams. The free functions all go through
 * `behaviour()`, so merely asking for a stream such as `onUpdate()` can create the host.
 */
#include "library/async/async_host.h"

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "library/functional/log.h"

namespace library {
namespace {

struct CurrentHost {
  Handle<ASyncHelperBehaviour> behaviour;
};

Handle<ASyncHelperBehaviour> CreateHost() try {
  const Handle<SceneObject> object = SceneObject::Create("ASync Helper");
  if (Engine::IsPlaying()) {
    Scenes::KeepAcrossLoads(*object);
  } else {
    Log::Error("ASync Helper should not be used in edit mode.");
  }
  // Reached outside play mode too: the error is logged, but a host is still made, without being
  // kept across loads.
  return object->GetOrAddComponent<ASyncHelperBehaviour>();
} catch (...) {
  // The original exception stays nested inside the new one, so its cause is not lost.
  std::throw_with_nested(
      std::runtime_error("Failed to create ASync Helper! Make sure ASync is initialized from main thread!"));
}

}  // namespace

DEFINE_TYPE(ASyncHelperBehaviour) {}
DEFINE_TYPE(ASyncHelperBehaviourEmpty) {}

// The app counts as focused until the engine reports otherwise.
ASyncHelperBehaviour::ASyncHelperBehaviour() : has_focus_(true) {}

void ASyncHelperBehaviour::OnFrame() {
  on_update_.Push();
}

void ASyncHelperBehaviour::OnLateFrame() {
  on_late_update_.Push();
}

void ASyncHelperBehaviour::OnAppPause(bool paused) {
  on_pause_.Push(paused);
}

void ASyncHelperBehaviour::OnAppFocus(bool focused) {
  has_focus_.Set(focused);
}

void ASyncHelperBehaviour::OnAppQuit() {
  on_quit_.Push();
}

Handle<ASyncHelperBehaviour> ASync::behaviour() {
  // A reference, so that the assignment below stores the new host for later callers.
  Handle<ASyncHelperBehaviour>& host = AppWide<CurrentHost>().behaviour;
  if (!host) host = CreateHost();
  return host;
}

IRxObservable2<bool> ASync::onAppPause() {
  return behaviour()->onPause();
}

IRxObservable2<Unit> ASync::onAppQuit() {
  return behaviour()->onQuit();
}

IRxObservable2<Unit> ASync::onUpdate() {
  return behaviour()->onUpdate();
}

IRxObservable2<Unit> ASync::onLateUpdate() {
  return behaviour()->onLateUpdate();
}

IRxVal<bool> ASync::hasFocus() {
  return behaviour()->hasFocus();
}

Component& RoutineHost::Get() const {
  // Chosen at the call, so a default `RoutineHost` does not create the app's host until a routine
  // needs it.
  return component_ ? *component_ : *ASync::behaviour();
}

}  // namespace library
