#pragma once

#include <memory>
#include <vector>
#include "engine/time/task.h"
#include "library/reactive/rx_val.h"
#include "services/ads/ad_types.h"
#include "services/ads/available_ads.h"

namespace services {

enum class InterstitialAdShowResult { Shown, Error, NoAd };
enum class RewardedAdShowResult { ShownCancelled, ShownWatched, Error, NoAd };

/// The type under which a manager keeps the object that paces interstitials.
class IInterstitialAdsProvider {
 public:
  virtual ~IInterstitialAdsProvider() = default;
};

/// No pacing object.
class InterstitialAdsProviderNoOp final : public IInterstitialAdsProvider {};

/// The ads service as the rest of the app sees it.
class IAdsManager {
 public:
  /// The current manager, which is a placeholder before the start and while ads are off. Do not keep it.
  static IRxVal<std::shared_ptr<IAdsManager>> Instance();

  virtual ~IAdsManager() = default;

  virtual Task<RewardedAdShowResult> ShowRewarded() = 0;
  virtual Task<InterstitialAdShowResult> ShowInterstitial() = 0;
  virtual bool IsInterstitialAvailable() const = 0;
  virtual bool IsRewardedAvailable() const = 0;
  virtual bool IsInitializedAndEnabled() const = 0;
  virtual AvailableAds GetAllAvailableAdsFor(AdType adType) const = 0;
  virtual std::shared_ptr<IInterstitialAdsProvider> interstitialAdsProvider() const = 0;
  virtual void GameplayStart() {}
  virtual void GamePlayStop() {}

 protected:
  static void SetInstance(std::shared_ptr<IAdsManager> manager);
};

/// Stands in while ads are switched off for this device.
class AdsManagerNonOperational : public IAdsManager {
 public:
  static std::shared_ptr<IAdsManager> instance();

  Task<RewardedAdShowResult> ShowRewarded() override;
  Task<InterstitialAdShowResult> ShowInterstitial() override;
  bool IsInterstitialAvailable() const override { return false; }
  bool IsRewardedAvailable() const override { return false; }
  bool IsInitializedAndEnabled() const override { return false; }
  AvailableAds GetAllAvailableAdsFor(AdType) const override { return NoAvailableAds(); }
  std::shared_ptr<IInterstitialAdsProvider> interstitialAdsProvider() const override;
};

/// Stands in until the service has started, when asking for an ad is a mistake.
class AdsManagerNotInitialized final : public AdsManagerNonOperational {
 public:
  static std::shared_ptr<IAdsManager> instance();

  Task<RewardedAdShowResult> ShowRewarded() override;
  Task<InterstitialAdShowResult> ShowInterstitial() override;
};

}  // namespace services
