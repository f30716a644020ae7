/*
 * Holds the app-wide current ads manager and the two placeholders that stand in for a real one.
 * Instance gives an observable value that begins as the not-initialized placeholder, and
 * SetInstance replaces what it holds. Both placeholders answer a show with NoAd, but the
 * not-initialized one logs an error first.
 */
#include "services/ads/i_ads_manager.h"

#include "engine/base/app_wide.h"
#include "library/functional/log.h"
#include "library/reactive/rx_ref.h"

namespace services {
namespace {

struct Managers {
  std::shared_ptr<IAdsManager> not_initialized = std::make_shared<AdsManagerNotInitialized>();
  std::shared_ptr<IAdsManager> non_operational = std::make_shared<AdsManagerNonOperational>();
  // Must stay declared after not_initialized, since members are initialized in that order and this
  // one copies that pointer.
  RxRef<std::shared_ptr<IAdsManager>> current{not_initialized};
};

}  // namespace

IRxVal<std::shared_ptr<IAdsManager>> IAdsManager::Instance() {
  return AppWide<Managers>().current;
}

void IAdsManager::SetInstance(std::shared_ptr<IAdsManager> manager) {
  AppWide<Managers>().current.Set(std::move(manager));
}

std::shared_ptr<IAdsManager> AdsManagerNonOperational::instance() {
  return AppWide<Managers>().non_operational;
}

Task<RewardedAdShowResult> AdsManagerNonOperational::ShowRewarded() {
  co_return RewardedAdShowResult::NoAd;
}

Task<InterstitialAdShowResult> AdsManagerNonOperational::ShowInterstitial() {
  co_return InterstitialAdShowResult::NoAd;
}

std::shared_ptr<IInterstitialAdsProvider> AdsManagerNonOperational::interstitialAdsProvider() const {
  return std::make_shared<InterstitialAdsProviderNoOp>();
}

std::shared_ptr<IAdsManager> AdsManagerNotInitialized::instance() {
  return AppWide<Managers>().not_initialized;
}

// Not a coroutine itself: the error is logged at the call, even if the task it returns is not
// awaited.
Task<RewardedAdShowResult> AdsManagerNotInitialized::ShowRewarded() {
  Log::Error("Trying to show rewarded ad, but AdsManager is not initialized.");
  return AdsManagerNonOperational::ShowRewarded();
}

Task<InterstitialAdShowResult> AdsManagerNotInitialized::ShowInterstitial() {
  Log::Error("Trying to show interstitial ad, but AdsManager is not initialized.");
  return AdsManagerNonOperational::ShowInterstitial();
}

}  // namespace services
