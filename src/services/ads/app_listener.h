#pragma once

#include "engine/scene/scenes.h"
#include "library/util/app_event_forwarders.h"
#include "services/services.h"

namespace services {

/// A forwarder of the app's pauses or focus changes, on an object of its own that no scene load reaches.
template <class Forwarder>
Handle<Forwarder> CreateAppListener(std::string name) {
  const Handle<SceneObject> object = SceneObject::Create(std::move(name));
  Scenes::KeepAcrossLoads(*object);
  return object->AddComponent<Forwarder>();
}

}  // namespace services
