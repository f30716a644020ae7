#pragma once

#include <map>
#include "services/ads/ad_events_reporter.h"
#include "services/ads/waterfall.h"

namespace services {

/// Where a manager's ads come from: the networks' adapters and the two waterfalls.
struct AdSources {
  /// Takes over every adapter of `previous`, and each instance that the document names again, loaded ad and
  /// all. A network or a unit that cannot be made is logged and left out.
  static AdSources Build(const Config& config, const AdEventsReporter& reporter, const AdSources& previous);

  std::map<AdNetworkType, AdNetworkPtr> adNetworks;
  std::shared_ptr<RewardedWaterfall> rewardedAdWaterfall;
  std::shared_ptr<InterstitialWaterfall> interstitialAdWaterfall;
};

/// Writes a line of the ads manager's.
void LogAds(const std::string& message, LogT level);

}  // namespace services
