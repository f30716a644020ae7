#pragma once

#include "engine/data/event.h"
#include "library/util/instance_behaviour.h"
#include "services/services.h"

namespace services {

/// An overlay that says "wait", for as long as its user keeps it open.
class Loader : public InstanceBehaviour<Loader> {
 public:
  DECLARE_TYPE(Loader, InstanceBehaviour);

  void Open() { m_Root->SetActive(true); }
  void Close() { m_Root->SetActive(false); }

  /// An ad of the app's own that opens ends the wait.
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  Handle<SceneObject> m_Root;
  ListenerId ad_listener_{};
};

}  // namespace services
