#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/gui/rect_transform.h"
#include "engine/render/camera.h"
#include "library/functional/option.h"
#include "library/util/instance_behaviour.h"
#include "services/services.h"

namespace services {

/// Builds the app frame when "BG" loads: each service from its template in content/templates/services. The
/// order is in boot.cpp. Other code reaches a service as `T::Instance()`.
class Services : public InstanceBehaviour<Services> {
 public:
  DECLARE_TYPE(Services, InstanceBehaviour);

  /// When set, the boot leaves out the more-apps panel and every start-up popup.
  static bool& wasLaunchedFromGameSceneDirectly();

  Handle<SceneObject> guiParent() const { return m_GuiParent; }
  Handle<Camera> uiCamera() const { return _uiCamera; }

  /// The `T` of a new object of a service's template, under `parent` or else under the host. Empty if there
  /// is no such template.
  template <class T>
  Handle<T> GetObject(const std::string& name, Handle<SceneObject> parent) {
    const Handle<SceneObject> made = InstantiateService(name, parent);
    return made ? made->GetComponent<T>() : nullptr;
  }

  /// Prefers a publisher's own template, whose name ends in "_Override".
  template <class T>
  Handle<T> GetObjectOrOverride(const std::string& name, Handle<SceneObject> parent) {
    const Handle<T> own = GetObject<T>(name + "_Override", parent);
    return own ? own : GetObject<T>(name, parent);
  }

  void AddObject(Handle<Component> service);

  /// The service whose class is exactly `T`.
  template <class T>
  Option<Handle<T>> GetObjectIfInitialized() const {
    const auto found = m_Objects.find(typeid(T));
    return found == m_Objects.end() ? None : Some(found->second.template As<T>());
  }

  void DestroyObject(Component& service, bool whole_object);

  void OnCreate() override;

 private:
  void Boot();
  void ShowOtherPopups();
  Handle<SceneObject> InstantiateService(const std::string& name, Handle<SceneObject> parent);

  /// Creates and registers a service, after `prepare` if there is one.
  template <class T>
  Handle<T> Add(const std::string& name, Handle<SceneObject> parent,
                const std::function<void(T&)>& prepare = nullptr) {
    const Handle<T> service = GetObject<T>(name, parent);
    if (service && prepare) prepare(*service);
    AddObject(service);
    return service;
  }

  Handle<SceneObject> m_GuiParent;
  Handle<SceneObject> m_SystemParent;
  Handle<SceneObject> uiCameraSpaceParent;
  Handle<RectTransform> _mainScreenTopLeftEdge;
  Handle<Camera> _uiCamera;
  std::unordered_map<std::type_index, Handle<Component>> m_Objects;
};

}  // namespace services
