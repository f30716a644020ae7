#include "services/analytics/analytics_zone_reporter.h"

#include "services/analytics/analytics.h"

namespace services {

DEFINE_TYPE(AnalyticsZoneReporter) {
  FIELD(_zoneManager);
}

void AnalyticsZoneReporter::OnCreate() {
  _zoneManager->zoneActivationChanged.Subscribe([](const ZoneManager::Change& change) {
    const auto& [zone, entered] = change;
    Analytics::instance().LogEventTimeSpent(zone->zoneName(), entered);
  });
}

}  // namespace services
