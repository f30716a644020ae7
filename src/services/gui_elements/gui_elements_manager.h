#pragma once

#include <map>
#include <set>

#include "library/util/instance_behaviour.h"
#include "services/services.h"

namespace services {

/// Knows who wants which GUI element hidden. An element shows while no owner hides its key.
class GuiElementsManager : public InstanceBehaviour<GuiElementsManager> {
 public:
  DECLARE_TYPE(GuiElementsManager, InstanceBehaviour);

  /// Mind the name: `permit` true makes `owner` one of those that hide `key`.
  void SetElementStatus(const std::string& key, const std::string& owner, bool permit);
  /// True when nobody hides `key`.
  bool GetVisualState(const std::string& key) const;
  /// Reaches the elements on active objects; the others catch up when they are activated.
  void Refresh() const;

 private:
  std::map<std::string, std::set<std::string>> m_Permissions;
};

}  // namespace services
