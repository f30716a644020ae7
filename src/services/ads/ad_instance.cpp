/*
 * Runs one ad unit as a small state machine that its owner polls through UpdateState. A poll may
 * start Load, which ends in Loaded or, by way of Penalize, in a rest and then Initial again. Show
 * takes a loaded ad and puts the state back to Initial, so that a later poll can load the next
 * one. The coroutines and the polls share _state, which can change during any wait.
 */
#include "services/ads/ad_instance.h"

#include "engine/base/log.h"

namespace services {
namespace {

constexpr float kShowTimeout = 30;

}  // namespace

template <class TAdUnit, class TShowResult>
AdInstance<TAdUnit, TShowResult>::AdInstance(AdNetworkPtr network, AdType type, std::string name,
                                             CreateAdUnit create, TShowResult silent_result,
                                             Config::WaterfallSettings settings)
    : adNetwork(network->GetAdNetworkType()),
      adType(type),
      adUnitName(std::move(name)),
      network_(std::move(network)),
      createAdUnit(std::move(create)),
      silent_result_(std::move(silent_result)),
      waterfallSettings(settings) {}

template <class TAdUnit, class TShowResult>
StartedLoadingAd AdInstance<TAdUnit, TShowResult>::UpdateState(bool can_load) {
  // Until the network is initialized each poll ends here and adUnit stays null. Show uses adUnit
  // unchecked, so it may be called only after a poll has made the unit.
  if (!adUnit) {
    if (!network_->IsInitialized()) return StartedLoadingAd::No;
    adUnit = createAdUnit(*network_, adUnitName);
  }

  const bool loaded = adUnit->IsAdLoaded();
  // The unit's own answer wins over _state, even during Loading or Penalized; the setting only
  // decides whether this is logged as an error.
  if (loaded && !IsReady()) {
    if (!adUnit->settings().canLoadOutOfPlace) {
      LogMessage(fmt::format("Ad state changed to loaded out of place. Current state {}.", EnumName(_state)),
                 LogT::Error);
    }
    _state = State::Loaded;
  } else if (!loaded && IsReady()) {
    // The lost ad is not reloaded in this call, because the branches exclude each other; the next
    // poll with can_load starts the load.
    LogMessage("Ad was in loaded state but became not loaded internally.", LogT::Debug);
    _state = State::Initial;
  } else if (_state == State::Initial && can_load) {
    // Set before Load runs, so that the next poll does not start a second load. The task is not
    // awaited; its outcome arrives through _state.
    _state = State::Loading;
    Load();
    return StartedLoadingAd::Yes;
  }
  return StartedLoadingAd::No;
}

template <class TAdUnit, class TShowResult>
Task<> AdInstance<TAdUnit, TShowResult>::Load() {
  // Holds the instance in the coroutine's frame, as the waterfall that owns it may be replaced
  // while the load is pending.
  const auto keep_alive = this->shared_from_this();
  const bool loaded = co_await LoadsInTime();
  if (loaded) {
    _state = State::Loaded;
  } else {
    co_await Penalize();
  }
}

template <class TAdUnit, class TShowResult>
Task<bool> AdInstance<TAdUnit, TShowResult>::LoadsInTime() {
  // A timeout, an exception and an answer of false all end as false, which gives Load a single
  // failure path into Penalize.
  try {
    const Task<bool> load = adUnit->Load();
    const bool answered =
        co_await FinishesWithin(load, Seconds(static_cast<float>(waterfallSettings.loadRequestTimeout)));
    if (answered) {
      LogMessage(fmt::format("Ad load result - {}.", TextOf(load.Result())), LogT::Info);
      co_return load.Result();
    }
    LogMessage("Ad loading timed out.", LogT::Debug);
  } catch (const std::exception& error) {
    LogMessage(fmt::format("Ad loading failed: {}", error.what()), LogT::Error);
  }
  co_return false;
}

template <class TAdUnit, class TShowResult>
Task<> AdInstance<TAdUnit, TShowResult>::Penalize() {
  _state = State::Penalized;
  const int seconds = waterfallSettings.penaltyDuration;
  LogMessage(fmt::format("Penalizing for {} seconds because it did not load.", seconds), LogT::Debug);
  co_await RealSeconds(static_cast<float>(seconds));
  // A poll during the wait may have found the unit loaded. With a penalty of 60 seconds and an ad
  // that turns up after 20, the state is Loaded here and must not fall back to Initial.
  if (_state == State::Penalized) {
    _state = State::Initial;
  } else {
    LogMessage(fmt::format("Ad was penalized, but state was {} after penalty.", EnumName(_state)),
               LogT::Error);
  }
}

template <class TAdUnit, class TShowResult>
Task<TShowResult> AdInstance<TAdUnit, TShowResult>::Show() {
  const auto keep_alive = this->shared_from_this();
  LogMessage(fmt::format("Showing ad. Current state {}.", EnumName(_state)), LogT::Info);
  // Cleared before the ad opens, so that IsReady stops offering it while it is on screen.
  _state = State::Initial;

  const Task<TShowResult> show = adUnit->TryShow();
  const bool answered = co_await FinishesWithin(show, Seconds(kShowTimeout));
  if (!answered) {
    LogMessage("Time out while waiting for a result. Returning success result.", LogT::Info);
    // Silence counts as the result given at construction. The factories below pass a success, so a
    // rewarded ad that has not answered after kShowTimeout still earns its reward.
    co_return silent_result_;
  }
  LogMessage(fmt::format("Ad showed successfully, result - {}.", show.Result().ToString()), LogT::Info);
  co_return show.Result();
}

template <class TAdUnit, class TShowResult>
std::string AdInstance<TAdUnit, TShowResult>::DebugName() const {
  return fmt::format("[{}:{}, adUnitName={}]", EnumName(adNetwork), EnumName(adType), adUnitName);
}

template <class TAdUnit, class TShowResult>
void AdInstance<TAdUnit, TShowResult>::LogMessage(const std::string& message, LogT level) const {
  Log::LogT(fmt::format("AdInstance: {}: {}", DebugName(), message), level);
}

// The member templates are defined in this source file, so only the pairs instantiated here can be
// linked elsewhere; another pair needs its own line.
template class AdInstance<IRewardedAd, RewardedAd::IResult>;
template class AdInstance<IInterstitialAd, InterstitialAd::IResult>;

namespace AdInstanceFn {

std::shared_ptr<RewardedInstance> CreateRewarded(AdNetworkPtr network, std::string unit,
                                                 Config::WaterfallSettings settings) {
  return std::make_shared<RewardedInstance>(std::move(network), AdType::Rewarded, std::move(unit),
                                            &IAdNetwork::CreateRewardedAdUnit, RewardedAd::Shown::success(),
                                            settings);
}

std::shared_ptr<RewardedInstance> CreateInterstitialAsRewarded(AdNetworkPtr network, std::string unit,
                                                               Config::WaterfallSettings settings) {
  // Both steps wait until UpdateState calls this, once the network is initialized. The instance
  // counts as AdType::Rewarded although its unit is an interstitial.
  const auto create = [](IAdNetwork& maker, const std::string& id) {
    return AdExtensions::AsRewardedAd(maker.CreateInterstitialAdUnit(id));
  };
  return std::make_shared<RewardedInstance>(std::move(network), AdType::Rewarded, std::move(unit), create,
                                            RewardedAd::Shown::success(), settings);
}

std::shared_ptr<InterstitialInstance> CreateInterstitial(AdNetworkPtr network, std::string unit,
                                                         Config::WaterfallSettings settings) {
  return std::make_shared<InterstitialInstance>(std::move(network), AdType::Interstitial, std::move(unit),
                                                &IAdNetwork::CreateInterstitialAdUnit,
                                                InterstitialAd::Shown(), settings);
}

}  // namespace AdInstanceFn

}  // namespace services
