#pragma once

#include "services/ads/waterfall.h"

namespace services {

/// Gives the developer console, when that first opens, buttons that drive each ad unit directly.
class DebugTester {
 public:
  DebugTester(std::shared_ptr<RewardedWaterfall> rewarded,
              std::shared_ptr<InterstitialWaterfall> interstitial);

  /// Buttons that have been made stay.
  void Dispose() const { openSubscription.Dispose(); }

 private:
  IDisposable openSubscription;
};

}  // namespace services
