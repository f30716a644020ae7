#pragma once

#include "library/util/instance_behaviour.h"
#include "services/services.h"

namespace services {

/// An overlay that says "wait", for as long as its user keeps it open.
class Loader : public InstanceBehaviour<Loader> {
 public:
  DECLARE_TYPE(Loader, InstanceBehaviour);

  void Open() { m_Root->SetActive(true); }
  void Close() { m_Root->SetActive(false); }

 private:
  Handle<SceneObject> m_Root;
};

}  // namespace services
