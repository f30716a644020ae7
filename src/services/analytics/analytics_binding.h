/*
 * Stands between the code that reports events and the backend that sends them. A backend
 * subscribes to the three public events separately, and a Log method checks for listeners before
 * it goes on. Time spent is gathered here and sent as an ordinary event with parameters.
 */
#pragma once

#include "engine/base/ordered_map.h"
#include "engine/data/event.h"
#include "library/functional/option.h"
#include "services/analytics/analytics.h"

namespace services {

namespace Analytics {

/// Checks and logs each event, and hands it to whichever backend has subscribed.
class AnalyticsBinding final : public IAnalytics {
 public:
  static constexpr char NOT_INITIALIZED_ERROR[] =
      "AnalyticsManager is not initialized yet. Failed to send event!";

  static AnalyticsBinding& instance();

  AnalyticsBinding();

  void LogEvent(const std::string& event) override;
  void LogEvent(const std::string& event, const Parameters& parameters) override;
  void LogEventTimeSpent(const std::string& place, bool is_active) override;
  void LogAdImpressionEvent(const AdImpression& impression) override;

  Event<const std::string&> onEvent;
  Event<const std::string&, const Parameters&> onEventWithParams;
  Event<const AdImpression&> onAdImpressionEvent;

 private:
  /// Real seconds.
  struct TimeSpentData {
    float totalTimeSpent = 0;
    // None while the clock is stopped, otherwise the moment it was started.
    Option<float> activatedAt;
  };

  void StartClock(const std::string& place);
  void StopClock(const std::string& place);
  void ReportTimeSpent();

  // Keyed by the shortened name, so a start and a stop find the same entry.
  OrderedMap<std::string, TimeSpentData> timeSpentPlaces;
};

}  // namespace Analytics

}  // namespace services
