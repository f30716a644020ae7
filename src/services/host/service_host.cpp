/*
 * Hosts the services: it boots them on creation, makes their objects from templates and keeps a
 * registry with one entry for each concrete class.
 */
#include "services/host/service_host.h"

#include "engine/scene/templates.h"
#include "library/functional/log.h"

namespace services {
namespace {

constexpr float kLeftEdgeOffset = 90;

struct Launch {
  bool from_game_scene = false;
};

}  // namespace

DEFINE_TYPE(Services) {
  FIELD(m_GuiParent);
  FIELD(m_SystemParent);
  FIELD(uiCameraSpaceParent);
  FIELD(_mainScreenTopLeftEdge);
  FIELD(_uiCamera);
}

bool& Services::wasLaunchedFromGameSceneDirectly() {
  return AppWide<Launch>().from_game_scene;
}

void Services::OnCreate() {
  InstanceBehaviour::OnCreate();
  // Only the left offset changes; the bottom one is written back as it was.
  _mainScreenTopLeftEdge->SetOffsetMin({kLeftEdgeOffset, _mainScreenTopLeftEdge->OffsetMin().y});
  Boot();
}

Handle<SceneObject> Services::InstantiateService(const std::string& name, Handle<SceneObject> parent) {
  return Templates::MakeOnce("services/" + name, parent ? parent : Handle(Owner()));
}

void Services::AddObject(Handle<Component> service) {
  if (!service) return Log::Error("Services object null ");
  // The key is the object's runtime class, not `Component`, which is why lookups need the exact
  // class.
  const Component& component = *service;
  // A duplicate is logged but still replaces the earlier entry; the earlier object is not
  // destroyed here.
  const bool is_new = m_Objects.insert_or_assign(typeid(component), service).second;
  if (!is_new) Log::Error("Services object duplicate " + component.ToString());
}

void Services::DestroyObject(Component& service, bool whole_object) {
  // Erase first, since finding the key needs a live object.
  if (!m_Objects.erase(typeid(service))) return Log::Error("Services object not found " + service.ToString());
  whole_object ? DestroyImmediate(service.Owner()) : DestroyImmediate(service);
}

}  // namespace services
