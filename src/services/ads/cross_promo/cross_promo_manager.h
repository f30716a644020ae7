#pragma once

#include "engine/data/event.h"
#include "services/ads/ad_events_reporter.h"

namespace services {

/// An ad for another app of the studio, shown on the `CrossPromoteBundleVideo` panel.
class CrossPromoInterstitial final : public IInterstitialAd,
                                     public std::enable_shared_from_this<CrossPromoInterstitial> {
 public:
  static Event<>& onAdOpened();

  CrossPromoInterstitial(std::string ad_unit_id, AdEventsReporter reporter)
      : id_(std::move(ad_unit_id)), reporter_(std::move(reporter)) {}

  Task<bool> Load() override;
  bool IsAdLoaded() const override;
  /// Picks a creative afresh, and ends when the panel closes.
  Task<InterstitialAd::IResult> TryShow() override;
  std::string DebugStr() const override { return "CrossPromoInterstitial"; }
  std::string adUnitId() const override { return id_; }
  AdSettings settings() const override { return {.canLoadOutOfPlace = true}; }

 private:
  void Report(AdEvent event) const { reporter_.Report(event, AdNetworkType::CrossPromo, *this); }

  std::string id_;
  AdEventsReporter reporter_;
};

/// The app's own ad network, which needs no connection.
class CrossPromoManager final : public IAdNetwork {
 public:
  explicit CrossPromoManager(AdEventsReporter reporter) : reporter_(std::move(reporter)) {}

  AdNetworkType GetAdNetworkType() const override { return AdNetworkType::CrossPromo; }
  bool IsInitialized() const override { return true; }
  std::shared_ptr<IRewardedAd> CreateRewardedAdUnit(const std::string& ad_unit_id) override {
    return AdExtensions::AsRewardedAd(CreateInterstitialAdUnit(ad_unit_id));
  }
  std::shared_ptr<IInterstitialAd> CreateInterstitialAdUnit(const std::string& ad_unit_id) override {
    return std::make_shared<CrossPromoInterstitial>(ad_unit_id, reporter_);
  }

 private:
  AdEventsReporter reporter_;
};

}  // namespace services
