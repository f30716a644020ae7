#pragma once

#include "engine/base/handle.h"
#include "services/ads/ad_sources.h"
#include "services/ads/debug_tester.h"
#include "services/ads/i_ads_manager.h"
#include "services/remote_config/config_value.h"

namespace services {

/// The working ads service. It keeps its two waterfalls loaded while the app is in the foreground.
class AdsManager final : public IAdsManager, public std::enable_shared_from_this<AdsManager> {
 public:
  static inline const RemoteConfigKey ADS_PRIORITY{"AdsPriority"}, CAN_WATCH_ADS{"CanWatchAds"};

  /// Installs a manager for the built-in document at once, and another when the remote one has arrived.
  static Task<> Initialize(std::shared_ptr<IInterstitialAdsProvider> ads_provider,
                           std::shared_ptr<IAttributionReporter> attribution_reporter);
  static bool CanWatchAds();

  Task<RewardedAdShowResult> ShowRewarded() override;
  Task<InterstitialAdShowResult> ShowInterstitial() override;
  bool IsInterstitialAvailable() const override { return sources_.interstitialAdWaterfall->adAvailable(); }
  bool IsRewardedAvailable() const override { return sources_.rewardedAdWaterfall->adAvailable(); }
  bool IsInitializedAndEnabled() const override { return true; }
  AvailableAds GetAllAvailableAdsFor(AdType adType) const override;
  std::shared_ptr<IInterstitialAdsProvider> interstitialAdsProvider() const override {
    return _interstitialAdsProvider;
  }
  void GameplayStart() override;
  void GamePlayStop() override;

  Task<RewardedWaterfall::Outcome> ShowRewardedForResult();
  Task<InterstitialWaterfall::Outcome> ShowInterstitialForResult();

  /// Stops loading. A show that is under way ends as usual.
  void Dispose();

 private:
  class StartUp;

  AdsManager(AdSources sources, std::shared_ptr<IInterstitialAdsProvider> ads_provider);

  Task<> RunUpdateLoop();
  void FollowAppState();
  void ComplainIfInBackground(std::string_view kind) const;

  AdSources sources_;
  std::shared_ptr<IInterstitialAdsProvider> _interstitialAdsProvider;
  DebugTester debugTester;
  bool shouldUpdateManager = true;
  bool runUpdateLoop = true;
  IDisposable onApplicationPauseChangedSub, onApplicationFocusChangedSub;
  Handle<Object> pause_handler_, focus_handler_;
};

}  // namespace services
