/*
 * Picks and shows one ad from a list ordered by preference. UpdateState makes one pass over the
 * list and may start loads, so it has to be called again and again. ShowAdForResult starts no load
 * itself: it walks the same list, shows the first ready ad and lets the handler decide whether a
 * failure moves on to the next. The handlers at the end share HandleResult and differ in the name
 * they log.
 */
#include "services/ads/waterfall.h"

#include <algorithm>

namespace services {
namespace {

void LogLine(const std::string& message, LogT level) {
  Log::LogT("Waterfall: " + message, level);
}

// Return carries a failed result as well as a shown one, so whoever receives it must look at
// shown() before counting the ad as seen.
template <class TAd, class TResult>
auto HandleResult(std::string_view kind, const AdInstance<TAd, TResult>& ad, const TResult& result,
                  bool can_fallback) -> typename Waterfall<TAd, TResult>::IAdHandleResult {
  if (result.shown()) {
    Log::Info("Ad=" + ad.DebugName() + " shown.");
  } else {
    Log::Error(fmt::format("Error when trying to show {} ad. Ad={}, error={}.", kind, ad.DebugName(),
                           result.ToString()));
    if (can_fallback) return typename Waterfall<TAd, TResult>::Continue();
    Log::Error("Could not fall back after error, because the wait time was too long.");
  }
  return typename Waterfall<TAd, TResult>::Return{result, ad.adUnitName};
}

}  // namespace

template <class TAd, class TResult>
Waterfall<TAd, TResult>::Waterfall(Instances instances, Config::WaterfallSettings settings,
                                   float can_load_initial_ad_at, GetCurrentTime clock, HandleAd handler)
    : ads(std::move(instances)),
      waterfallSettings(settings),
      getCurrentTime(std::move(clock)),
      handleAd(std::move(handler)),
      canLoadNextAdAt(can_load_initial_ad_at) {}

template <class TAd, class TResult>
void Waterfall<TAd, TResult>::UpdateState() {
  // Counted once, before the pass; loads started during the pass do not change it.
  const auto loading = std::ranges::count_if(ads, &Instance::IsLoading);
  for (const auto& ad : ads) {
    // With one load running, a limit of 2, a delay of 5 and the time at 100, a canLoadNextAdAt of
    // 98 lets an ad load. If it does, the value becomes 105, and the ads after it in this pass are
    // held back.
    const bool can_load = loading == 0 || (loading < waterfallSettings.maxConcurrentLoadRequests &&
                                           canLoadNextAdAt < getCurrentTime());
    if (ad->UpdateState(can_load) == StartedLoadingAd::Yes) {
      canLoadNextAdAt = getCurrentTime() + static_cast<float>(waterfallSettings.delayBetweenLoads);
    }
  }
}

template <class TAd, class TResult>
auto Waterfall<TAd, TResult>::ShowAdForResult() -> Task<Outcome> {
  const auto keep_alive = this->shared_from_this();
  // Fixed once for the whole attempt, not renewed per ad. With a limit of 10 and a call at 50, a
  // failure that comes back at 58 may fall back, but one at 61 ends the attempt with the failed
  // result.
  const float deadline =
      getCurrentTime() + static_cast<float>(waterfallSettings.maxFallbackDurationAfterFailedShow);
  for (const auto& ad : ads) {
    // Asked when its turn comes, so an ad that became ready during an earlier failed show still
    // gets its chance.
    if (!ad->IsReady()) {
      LogLine("ad not ready for instance " + ad->DebugName() + ".", LogT::Debug);
      continue;
    }
    const TResult result = co_await ad->Show();
    const IAdHandleResult verdict = handleAd(*ad, result, getCurrentTime() <= deadline);
    if (const Return* end = std::get_if<Return>(&verdict)) {
      LogLine("Ad show resulted in Return. Returning with a show result. Ad=" + ad->DebugName(), LogT::Debug);
      co_return Outcome(Some(end->result), end->adUnit);
    }
    LogLine("Ad show resulted in Continue. Trying to show another ad. Ad=" + ad->DebugName(), LogT::Debug);
  }
  LogLine("Could not find any ad to show.", LogT::Info);
  co_return Outcome();
}

template <class TAd, class TResult>
bool Waterfall<TAd, TResult>::adAvailable() const {
  return std::ranges::any_of(ads, [](const auto& ad) { return ad->IsReady(); });
}

template <class TAd, class TResult>
AvailableAds Waterfall<TAd, TResult>::GetAllAvailableAds() const {
  std::vector<ReadyNetwork> asks;
  // Readiness is asked when the function runs, not now. The captured pointer keeps the instance
  // alive until then.
  for (const std::shared_ptr<Instance>& ad : ads)
    asks.emplace_back([ad] { return Opt(ad->IsReady(), ad->adNetwork); });
  return {std::move(asks), {}};
}

// The member templates are defined in this source file, so another pair of types needs its own
// line here or it will not link.
template class Waterfall<IRewardedAd, RewardedAd::IResult>;
template class Waterfall<IInterstitialAd, InterstitialAd::IResult>;

namespace WaterfallFn {

RewardedWaterfall::IAdHandleResult HandleRewardedResult(const RewardedInstance& ad,
                                                        const RewardedAd::IResult& result,
                                                        bool can_fallback) {
  return HandleResult("rewarded", ad, result, can_fallback);
}

InterstitialWaterfall::IAdHandleResult HandleInterstitialResult(const InterstitialInstance& ad,
                                                                const InterstitialAd::IResult& result,
                                                                bool can_fallback) {
  return HandleResult("interstitial", ad, result, can_fallback);
}

}  // namespace WaterfallFn

}  // namespace services
