#pragma once

#include "engine/data/describe.h"
#include "services/services.h"

namespace services {

/// A part of a service that is no component, but is as safe to call back: handles can refer to it, and its
/// member tasks and the listeners that it owns end with it.
class RuntimeObject : public Object {
 public:
  DECLARE_TYPE(RuntimeObject);

  std::string ToString() const override;
};

}  // namespace services
