#pragma once

#include <vector>
#include "library/functional/option.h"
#include "services/ads/ad_types.h"

namespace services {

/// The ads document: which networks and units are used, in which order and with which timings. It is the
/// remote value "AdsPriority".
struct Config {
  static constexpr float RETRY_NETWORK_INITIALIZATION_SECONDS = 15;

  struct AdUnit {
    AdNetworkType adNetwork;
    AdType adType;
    std::string adUnitId;
  };

  /// Durations are seconds.
  struct WaterfallSettings {
    int maxConcurrentLoadRequests = 1;
    int loadRequestTimeout = 60;
    int penaltyDuration = 10;
    int delayBetweenLoads = 8;
    int maxFallbackDurationAfterFailedShow = 3;
  };

  struct Kidoz {
    std::string publisherId, securityToken;
  };

  struct LevelPlay {
    std::string appKey;
  };

  /// Logs why, and gives None, unless the document is sound. An unknown member is a fault.
  static Option<Config> Parse(const std::string& json_text);
  /// A document as the log and the console may show it: without its secrets.
  static std::string Printable(const std::string& json_text);

  Kidoz kidoz;
  LevelPlay levelPlay;
  WaterfallSettings waterfallSettings;
  std::vector<AdUnit> pullRewardedAds, pushAds;
  std::string DebugJsonText;
};

}  // namespace services
