#pragma once

#include "services/ads/ad_events_reporter.h"
#include "services/ads/config.h"

namespace services {

/// The adapter of the children's ad network, which it tries to start until that works.
class KidozAN final : public IAdNetwork {
 public:
  KidozAN(const Config& config, AdEventsReporter reporter);

  AdNetworkType GetAdNetworkType() const override { return AdNetworkType::Kidoz; }
  bool IsInitialized() const override;
  std::shared_ptr<IRewardedAd> CreateRewardedAdUnit(const std::string& ad_unit_id) override;
  std::shared_ptr<IInterstitialAd> CreateInterstitialAdUnit(const std::string& ad_unit_id) override;

 private:
  AdEventsReporter adEventsReporter;
};

}  // namespace services
