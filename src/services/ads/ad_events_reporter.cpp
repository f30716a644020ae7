/*
 * Builds analytics event names from short codes and passes on what ads earn. Report joins an event
 * code, a network code and the unit id, with CodeOf looking up both codes, while
 * ReportAdImpression hands one impression to attribution and then to analytics.
 */
#include "services/ads/ad_events_reporter.h"

#include <algorithm>

#include "library/functional/match_failure.h"

namespace services {
namespace {

/// `codes` follow the enumerators in rising order.
template <class E>
std::string CodeOf(E value, std::initializer_list<const char*> codes) {
  const auto all = Enumerators<E>();
  // The index is the enumerator's position, not its value: HuaweiPetal has value 100 but position
  // 5, which gives "HP". A new enumerator needs its code at the same position in the list.
  const auto found = std::ranges::find(all, static_cast<int>(value), &Enumerator::value);
  if (found == all.end()) throw MatchFailure(value);
  return codes.begin()[found - all.begin()];
}

std::string EventCode(AdEvent event) {
  return CodeOf(event, {"R", "RS", "RTO", "RF", "CS", "CSE", "S", "SF", "WS", "WC", "WF"});
}

}  // namespace

std::string AdEventsReporter::ToAnalyticsShortName(AdNetworkType type) {
  return CodeOf(type, {"CP", "UM", "SA", "KI", "LP", "HP", "CG", "GD", "GP"});
}

void AdEventsReporter::Report(AdEvent event, AdNetworkType network, const IAd& ad,
                              const Analytics::Parameters& parameters) const {
  Analytics::instance().LogEvent(
      fmt::format("ADS_{}_{}_{}", EventCode(event), ToAnalyticsShortName(network), ad.adUnitId()),
      parameters);
}

void AdEventsReporter::ReportAdImpression(const Analytics::AdImpression& impression) const {
  attributionReporter->ReportAdRevenue(impression.adPlatform, impression.currency, impression.value);
  Analytics::instance().LogAdImpressionEvent(impression);
}

}  // namespace services
