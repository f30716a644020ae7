#include "services/analytics/analytics_zone_reporter.h"

#include "services/analytics/analytics_binding.h"

namespace services {
namespace {

void RunClock(const std::string& place, bool running) {
  // A scene that runs without the app frame, as in a preview, has nobody to report to.
  auto& analytics = Analytics::AnalyticsBinding::instance();
  if (analytics.onEvent.HasListeners()) analytics.LogEventTimeSpent(place, running);
}

}  // namespace

DEFINE_TYPE(AnalyticsZoneReporter) {
  FIELD(_zoneManager);
}

void AnalyticsZoneReporter::OnCreate() {
  _zoneManager->zoneActivationChanged.Subscribe([self = Handle(this)](const ZoneManager::Change& change) {
    const auto& [zone, entered] = change;
    if (self) self->OnZoneChanged(zone->zoneName(), entered);
  });
}

void AnalyticsZoneReporter::OnAppPause(bool paused) {
  if (paused) {
    counting_ = false;  // The report of a pause stops every clock by itself.
  } else {
    SetCounting(true);
  }
}

void AnalyticsZoneReporter::OnZoneChanged(const std::string& place, bool entered) {
  const bool changed = entered ? occupied_.insert(place).second : occupied_.erase(place) > 0;
  if (changed && counting_) RunClock(place, entered);
}

void AnalyticsZoneReporter::SetCounting(bool counting) {
  if (std::exchange(counting_, counting) == counting) return;
  for (const std::string& place : occupied_) RunClock(place, counting);
}

}  // namespace services
