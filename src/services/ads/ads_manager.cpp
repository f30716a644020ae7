/*
 * Polls both waterfalls about once a second while the app is in the foreground, and turns their
 * show outcomes into the simple results of IAdsManager. Pause and focus events set
 * shouldUpdateManager, which the update loop reads on every round. Dispose has to be called to end
 * the loop, since the loop itself keeps the manager alive.
 */
#include "services/ads/ads_manager.h"

#include "services/ads/app_listener.h"

namespace services {
namespace {

constexpr float kUpdateInterval = 1;

struct ManagerCount {
  int debugInstanceIndex = 0;
};

// Takes the waterfall by value, so the coroutine owns a reference and a show can finish after the
// manager has been disposed and released.
template <class Fall>
Task<typename Fall::Outcome> ShowFrom(std::shared_ptr<Fall> waterfall, const char* kind) {
  const typename Fall::Outcome outcome = co_await waterfall->ShowAdForResult();
  LogAds(fmt::format("{} ad [{}] was shown, with result {}", kind, outcome.second, outcome.first.ToString()),
         LogT::Info);
  co_return outcome;
}

}  // namespace

// debugTester is built from sources_, because the parameter has been moved from by then; sources_
// must stay declared before it.
AdsManager::AdsManager(AdSources sources, std::shared_ptr<IInterstitialAdsProvider> ads_provider)
    : sources_(std::move(sources)),
      _interstitialAdsProvider(std::move(ads_provider)),
      debugTester(sources_.rewardedAdWaterfall, sources_.interstitialAdWaterfall) {
  LogAds(fmt::format("Initializing ads manager instance, debugInstanceIndex={}.",
                     ++AppWide<ManagerCount>().debugInstanceIndex),
         LogT::Debug);
  FollowAppState();
}

void AdsManager::FollowAppState() {
  const auto pauses = CreateAppListener<AppPauseForwarder>("AdsManager pause handler");
  const auto focus = CreateAppListener<AppFocusForwarder>("AdsManager focus handler");
  pause_handler_ = pauses->Owner();
  focus_handler_ = focus->Owner();
  // Both handlers capture a bare `this`, so Dispose must end the subscriptions before the manager
  // goes away. They write the same flag and the latest event wins: a pause sets it to false, a
  // later gain of focus to true.
  onApplicationPauseChangedSub = pauses->onApplicationPauseChanged().Subscribe([this](bool paused) {
    shouldUpdateManager = !paused;
    LogAds(fmt::format("game pause state =[{}].", TextOf(paused)), LogT::Info);
  });
  onApplicationFocusChangedSub = focus->onApplicationFocusChanged().Subscribe([this](bool focused) {
    shouldUpdateManager = focused;
    LogAds(fmt::format("game focus state =[{}].", TextOf(focused)), LogT::Info);
  });
}

Task<> AdsManager::RunUpdateLoop() {
  const auto keep_alive = shared_from_this();
  // The first poll comes one interval after the start, not at once.
  co_await RealSeconds(kUpdateInterval);
  while (runUpdateLoop) {
    // In the background only the polling is skipped; the loop keeps ticking and resumes by itself.
    if (shouldUpdateManager) {
      sources_.rewardedAdWaterfall->UpdateState();
      sources_.interstitialAdWaterfall->UpdateState();
    }
    co_await RealSeconds(kUpdateInterval);
  }
}

void AdsManager::Dispose() {
  debugTester.Dispose();
  // The loop sees this at its next wake, within kUpdateInterval, and leaves before it polls again.
  // sources_ is kept, so that a successor can take it over.
  runUpdateLoop = false;
  onApplicationPauseChangedSub.Dispose();
  onApplicationFocusChangedSub.Dispose();
  Destroy(pause_handler_);
  Destroy(focus_handler_);
}

void AdsManager::ComplainIfInBackground(std::string_view kind) const {
  // Only logs; the show is attempted all the same.
  if (!shouldUpdateManager)
    LogAds(fmt::format("Trying to show {} ad but shouldUpdateManager is false.", kind), LogT::Error);
}

Task<RewardedWaterfall::Outcome> AdsManager::ShowRewardedForResult() {
  LogAds(fmt::format("Trying to show rewarded ad. debugInstanceIndex={}",
                     AppWide<ManagerCount>().debugInstanceIndex),
         LogT::Info);
  ComplainIfInBackground("rewarded");
  return ShowFrom(sources_.rewardedAdWaterfall, "Rewarded");
}

Task<InterstitialWaterfall::Outcome> AdsManager::ShowInterstitialForResult() {
  ComplainIfInBackground("interstitial");
  return ShowFrom(sources_.interstitialAdWaterfall, "Interstitial");
}

Task<RewardedAdShowResult> AdsManager::ShowRewarded() {
  using enum RewardedAdShowResult;
  const RewardedWaterfall::Outcome outcome = co_await ShowRewardedForResult();
  // The order matters: an empty outcome must be ruled out before it is read, and shown() is null
  // when there is an error. A Shown with userRewarded false gives ShownCancelled, while the
  // success that stands in for a silent show gives ShownWatched.
  if (!outcome.first) co_return NoAd;
  if (outcome.first->error()) co_return Error;
  co_return outcome.first->shown()->userRewarded ? ShownWatched : ShownCancelled;
}

Task<InterstitialAdShowResult> AdsManager::ShowInterstitial() {
  using enum InterstitialAdShowResult;
  const InterstitialWaterfall::Outcome outcome = co_await ShowInterstitialForResult();
  if (!outcome.first) co_return NoAd;
  co_return outcome.first->error() ? Error : Shown;
}

AvailableAds AdsManager::GetAllAvailableAdsFor(AdType adType) const {
  if (adType == AdType::Rewarded) return sources_.rewardedAdWaterfall->GetAllAvailableAds();
  if (adType == AdType::Interstitial) return sources_.interstitialAdWaterfall->GetAllAvailableAds();
  // Reached only by a value outside the two enumerators, such as one cast from a number.
  throw std::out_of_range("adType");
}

void AdsManager::GameplayStart() {
  // Reaches every adapter in the map, including those carried over from an earlier document that
  // the current one no longer names.
  for (const auto& [type, network] : sources_.adNetworks) network->GameplayStart();
}

void AdsManager::GamePlayStop() {
  for (const auto& [type, network] : sources_.adNetworks) network->GamePlayStop();
}

}  // namespace services
