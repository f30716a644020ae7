#pragma once

#include "library/util/diagnostics/zones.h"
#include "services/services.h"

namespace services {

/// Counts the time that a zone manager's target spends in each zone.
class AnalyticsZoneReporter : public Component {
 public:
  DECLARE_TYPE(AnalyticsZoneReporter, Component);

  void OnCreate() override;

 private:
  Handle<ZoneManager> _zoneManager;
};

}  // namespace services
