#pragma once

#include <functional>
#include "library/functional/subject.h"
#include "services/ads/ad_events_reporter.h"

namespace services {

/// The one interstitial or the one rewarded ad of an outside network. All units of that kind drive it, and
/// each reports under its own id.
struct SdkAd {
  /// An event of the network, with the parameters of its report.
  using Signal = IRxObservable<Analytics::Parameters>;

  /// It reports every opening and closing of the ad, for the rest of the run.
  std::shared_ptr<IInterstitialAd> CreateInterstitial(const std::string& ad_unit_id,
                                                      const AdEventsReporter& reporter) const;
  std::shared_ptr<IRewardedAd> CreateRewarded(const std::string& ad_unit_id,
                                              const AdEventsReporter& reporter) const;

  AdNetworkType network;
  AdSettings settings;
  std::function<void()> load, show;
  std::function<bool()> is_loaded;
  Signal ready, opened, closed, rewarded;
  std::vector<Signal> load_failures;
};

/// Subscriptions that end with this object, as when a step has had its answer.
class ScopedSubscriptions {
 public:
  ScopedSubscriptions() = default;
  ScopedSubscriptions(const ScopedSubscriptions&) = delete;
  ~ScopedSubscriptions() {
    for (const IDisposable& subscription : subscriptions_) subscription.Dispose();
  }

  template <class A, class Handler>
  void On(const IRxObservable<A>& event, Handler handler) {
    subscriptions_.push_back(event.Subscribe(std::move(handler)));
  }

 private:
  std::vector<IDisposable> subscriptions_;
};

}  // namespace services
