/*
 * Drives the Kidoz SDK behind the common ad interfaces. Constructing the adapter starts an
 * initialization loop that nobody awaits, so callers learn of success through IsInitialized, which
 * asks the SDK itself. An ad unit is made by filling an SdkAd with the SDK's events and calls;
 * SdkAd then does the loading, showing and reporting.
 */
#include "services/ads/networks/kidoz_an.h"

#include "library/functional/log.h"
#include "providers/ads/kidoz_sdk.h"
#include "services/ads/networks/sdk_ad.h"

namespace services {
namespace {

using providers::KidozSdk;

void LogMessage(const std::string& message, LogT level) {
  Log::LogT("KidozAN: [" + message + "]", level);
}

// Makes one attempt and turns the SDK's two events into a single bool, looked at once a frame.
Task<bool> TryToInitialize(Config::Kidoz account) {
  Option<bool> started;
  // Declared after started, so destroyed before it: the handlers write to that local and must not
  // outlive it.
  ScopedSubscriptions events;
  events.On(KidozSdk()->initSuccess, [&](const std::string& message) {
    LogMessage("OnKidozInitSuccess: " + message, LogT::Info);
    started = Some(true);
  });
  events.On(KidozSdk()->initError, [&](const std::string& message) {
    LogMessage("OnKidozInitError: " + message, LogT::Warning);
    started = Some(false);
  });

  KidozSdk()->init(account.publisherId, account.securityToken);
  started = None;  // Only an answer that comes after the call counts.
  while (!started) co_await NextFrame();
  co_return *started;
}

// Takes the account by value, since the constructor does not wait for this task and a reference
// into its config could dangle after the first suspension. The number of attempts has no limit.
Task<> RuntInitializationLoop(Config::Kidoz account) {
  while (true) {
    const Task<bool> attempt = TryToInitialize(account);
    const bool started = co_await attempt;
    if (started) co_return;
    co_await Seconds(Config::RETRY_NETWORK_INITIALIZATION_SECONDS);
  }
}

// Drops the SDK's text, so these events are reported with an empty parameter list.
SdkAd::Signal WithoutParameters(const IRxObservable<std::string>& event) {
  return event.Map([](const std::string&) { return Analytics::Parameters(); });
}

// A lack of offers counts as a failed load too. Without that signal, a Load that ends this way
// would keep waiting.
SdkAd AdWith(const providers::IKidozSdk::AdEvents& events) {
  return {.network = AdNetworkType::Kidoz,
          .ready = WithoutParameters(events.ready),
          .opened = WithoutParameters(events.open),
          .closed = WithoutParameters(events.close),
          .load_failures = {WithoutParameters(events.onLoadFail), WithoutParameters(events.onNoOffers)}};
}

}  // namespace

KidozAN::KidozAN(const Config& config, AdEventsReporter reporter) : adEventsReporter(std::move(reporter)) {
  RuntInitializationLoop(config.kidoz);
}

bool KidozAN::IsInitialized() const {
  return KidozSdk()->isInitialised();
}

// The id does not reach the SDK, so units with different ids share one rewarded ad.
std::shared_ptr<IRewardedAd> KidozAN::CreateRewardedAdUnit(const std::string& ad_unit_id) {
  SdkAd ad = AdWith(KidozSdk()->rewarded);
  ad.rewarded = WithoutParameters(KidozSdk()->onRewardedDone);
  ad.load = [] { KidozSdk()->loadRewardedAd(false); };
  ad.is_loaded = [] { return KidozSdk()->getIsRewardedLoaded(); };
  ad.show = [] { KidozSdk()->showRewarded(); };
  return ad.CreateRewarded(ad_unit_id, adEventsReporter);
}

std::shared_ptr<IInterstitialAd> KidozAN::CreateInterstitialAdUnit(const std::string& ad_unit_id) {
  SdkAd ad = AdWith(KidozSdk()->interstitial);
  ad.load = [] { KidozSdk()->loadInterstitialAd(false); };
  ad.is_loaded = [] { return KidozSdk()->getIsInterstitialLoaded(); };
  ad.show = [] { KidozSdk()->showInterstitial(); };
  return ad.CreateInterstitial(ad_unit_id, adEventsReporter);
}

}  // namespace services
