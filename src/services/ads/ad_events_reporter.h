#pragma once

#include "services/ads/ad.h"
#include "services/analytics/analytics.h"
#include "services/analytics/attribution_reporter.h"

namespace services {

enum class AdEvent {
  Request,
  RequestSuccess,
  RequestTimeOut,
  RequestFail,
  CanShow,
  CanShowExpired,
  Show,
  ShowFailed,
  WatchSuccess,
  WatchCanceled,
  WatchFailed,
};

/// Reports what happens to ad units, under short names such as "ADS_CS_LP_<unit id>", and what they earn.
class AdEventsReporter {
 public:
  explicit AdEventsReporter(std::shared_ptr<IAttributionReporter> attribution)
      : attributionReporter(std::move(attribution)) {}

  static std::string ToAnalyticsShortName(AdNetworkType type);

  void Report(AdEvent event, AdNetworkType network, const IAd& ad,
              const Analytics::Parameters& parameters = {}) const;
  void ReportAdImpression(const Analytics::AdImpression& impression) const;

 private:
  std::shared_ptr<IAttributionReporter> attributionReporter;
};

}  // namespace services
