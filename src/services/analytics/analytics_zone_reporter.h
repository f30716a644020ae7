#pragma once

#include <set>

#include "library/util/diagnostics/zones.h"
#include "services/services.h"

namespace services {

/// Counts the time that a zone manager's target spends in each zone, while the reporter is active and the app
/// is not paused.
class AnalyticsZoneReporter : public Component {
 public:
  DECLARE_TYPE(AnalyticsZoneReporter, Component);

  void OnCreate() override;
  void OnActivated() override { SetCounting(true); }
  void OnDeactivated() override { SetCounting(false); }
  void OnAppPause(bool paused) override;

 private:
  void OnZoneChanged(const std::string& place, bool entered);
  void SetCounting(bool counting);

  Handle<ZoneManager> _zoneManager;
  std::set<std::string> occupied_;
  bool counting_ = false;
};

}  // namespace services
