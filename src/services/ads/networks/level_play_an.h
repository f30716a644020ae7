#pragma once

#include "services/ads/ad_events_reporter.h"
#include "services/ads/config.h"

namespace services {

/// The adapter of the mediation service, which it sets up for a child-directed app.
class LevelPlayAN final : public IAdNetwork {
 public:
  LevelPlayAN(const Config& config, AdEventsReporter reporter);

  AdNetworkType GetAdNetworkType() const override { return AdNetworkType::LevelPlay; }
  bool IsInitialized() const override { return *isInitialized; }
  std::shared_ptr<IRewardedAd> CreateRewardedAdUnit(const std::string& ad_unit_id) override;
  std::shared_ptr<IInterstitialAd> CreateInterstitialAdUnit(const std::string& ad_unit_id) override;

 private:
  AdEventsReporter adEventsReporter;
  /// Shared with the network's event, which may outlive the adapter.
  std::shared_ptr<bool> isInitialized = std::make_shared<bool>(false);
};

}  // namespace services
