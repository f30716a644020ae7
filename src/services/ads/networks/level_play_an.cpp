/*
 * Connects the LevelPlay mediation SDK to the common ad interfaces. The constructor hooks up
 * impression reports, applies the settings for children, starts the SDK and forwards the app's
 * pauses to it. Ad units are SdkAd values built from the SDK's events and calls, with the ad
 * details turned into analytics parameters on the way. The settings have to be in place before
 * init, so the order of the constructor's steps matters.
 */
#include "services/ads/networks/level_play_an.h"

#include "library/functional/log.h"
#include "providers/ads/level_play_sdk.h"
#include "services/ads/app_listener.h"
#include "services/ads/networks/sdk_ad.h"
#include "services/dev_console/dev_console.h"

namespace services {
namespace {

using providers::ILevelPlaySdk;
using providers::LevelPlaySdk;

// SetUpForChildren sends these pairs as they stand. Nothing here checks the spelling of a key, and
// the values are text, not booleans. A new entry needs no other change.
constexpr std::pair<const char*, const char*> kChildDirected[] = {
    {"is_deviceid_optout", "true"},
    {"do_not_sell", "true"},
    {"is_child_directed", "true"},
    {"AdMob_TFCD", "true"},
    {"AdMob_TFUA", "true"},
    {"AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_G"},
    {"Google_Family_Self_Certified_SDKS", "true"},
    {"DT_IsChild", "true"},
    {"DT_COPPA", "true"},
    {"Mintegral_COPPA", "true"},
    {"EngineMediation_coppa", "true"},
    {"Vungle_coppa", "true"},
};

void LogMessage(const std::string& message, LogT level) {
  Log::LogT("LevelPlayAN: [" + message + "]", level);
}

// Flattens the ad's details into a parameter list, in which Create picks the kind from the type of
// the value. The two revenues are optional and left out when unknown, so a report can tell "no
// figure" from a revenue of 0.
Analytics::Parameters ToParams(const providers::AdInfo& info) {
  Analytics::Parameters parameters;
  const auto add = [&](const char* name, const auto& value) {
    parameters.push_back(Analytics::Parameter::Create(name, value));
  };
  add("auctionId", info.auctionId);
  add("adUnit", info.adUnit);
  add("ab", info.ab);
  add("segmentName", info.segmentName);
  add("adNetwork", info.adNetwork);
  add("instanceName", info.instanceName);
  add("instanceId", info.instanceId);
  if (info.revenue) add("revenue", *info.revenue);
  add("precision", info.precision);
  if (info.lifetimeRevenue) add("lifetimeRevenue", *info.lifetimeRevenue);
  add("encryptedCPM", info.encryptedCPM);
  return parameters;
}

void SetUpForChildren(ILevelPlaySdk& sdk) {
  sdk.validateIntegration();
  // Rewarded videos would otherwise be loaded by the SDK on its own; here the load function of the
  // rewarded unit asks for them.
  sdk.setManualLoadRewardedVideo(true);
  for (const auto& [key, value] : kChildDirected) sdk.setMetaData(key, value);
  sdk.setConsent(false);
  sdk.setMetaData("is_test_suite", "enable");
}

// Unlike ToParams, this turns a missing revenue into 0, so the impression is still reported. The
// currency is fixed, and the values are matched by position, so their order must not change.
void ReportImpression(const AdEventsReporter& reporter, const providers::ImpressionData& data) {
  Log::Debug(fmt::format("LevelPlayAN: ImpressionDataReadyEvent {}.", data.ToString()));
  reporter.ReportAdImpression(
      {"IronSource", data.adNetwork, data.adUnit, data.instanceName, "USD", data.revenue.value_or(0)});
}

// Runs for both changes: true when the app pauses, false when it comes back.
void ForwardPause(const bool& paused) {
  LogMessage("OnAppPause: " + TextOf(paused), LogT::Info);
  LevelPlaySdk()->onApplicationPause(paused);
}

// Interstitials and rewarded ads have the same set of events, so one function serves both. An
// interstitial gets the rewarded signal as well, but its unit does not listen to it.
SdkAd AdWith(const ILevelPlaySdk::AdEvents& events, bool log_failures) {
  // Captures the flag by value, because the mapped signal keeps this function after AdWith has
  // returned. The error's code and text go to the log alone; the reported event has no parameters.
  const auto failure = [log_failures](const providers::AdError& error) {
    if (log_failures) {
      LogMessage(fmt::format("OnAdLoadFailedEvent:[errorCode={}, errorDescription={}]", error.code,
                             error.description),
                 LogT::Warning);
    }
    return Analytics::Parameters();
  };
  return {.network = AdNetworkType::LevelPlay,
          .settings = {.canLoadOutOfPlace = true},
          .ready = events.onAdReadyEvent.Map(&ToParams),
          .opened = events.onAdOpenedEvent.Map(&ToParams),
          .closed = events.onAdClosedEvent.Map(&ToParams),
          .rewarded = events.onAdRewardedEvent.Map(&ToParams),
          .load_failures = {events.onAdLoadFailedEvent.Map(failure)}};
}

}  // namespace

LevelPlayAN::LevelPlayAN(const Config& config, AdEventsReporter reporter)
    : adEventsReporter(std::move(reporter)) {
  Log::Info("LevelPlayAN: Initializing LevelPlay");
  ILevelPlaySdk& sdk = *LevelPlaySdk();
  // Holds its own copy of the reporter instead of the adapter, so an impression that arrives after
  // the adapter is gone can still be reported.
  sdk.onImpressionDataReadyEvent.Subscribe(
      [reporter = adEventsReporter](const providers::ImpressionData& data) {
        ReportImpression(reporter, data);
      });
  sdk.InitializeAdQuality(config.levelPlay.appKey);
  const auto pauses = CreateAppListener<AppPauseForwarder>("LevelPlayAN pause handler");
  SetUpForChildren(sdk);
  DevConsole::Instance().CreateButton("IronSource TestSuite", DevConsole::QUALITY_CONTROL,
                                      [] { LevelPlaySdk()->launchTestSuite(); });

  sdk.init(config.levelPlay.appKey,
           {ILevelPlaySdk::AdUnit::REWARDED_VIDEO, ILevelPlaySdk::AdUnit::INTERSTITIAL});
  sdk.onSdkInitializationCompletedEvent.Subscribe([started = isInitialized] {
    LogMessage("SdkInitializationCompletedEvent", LogT::Info);
    *started = true;
  });
  pauses->onApplicationPauseChanged().Subscribe(&ForwardPause);
}

// The SDK calls name no ad unit: the id just marks this unit's reports. Load failures are not
// logged here, while those of interstitials are.
std::shared_ptr<IRewardedAd> LevelPlayAN::CreateRewardedAdUnit(const std::string& ad_unit_id) {
  SdkAd ad = AdWith(LevelPlaySdk()->rewarded_events, false);
  ad.load = [] { LevelPlaySdk()->loadRewardedVideo(); };
  ad.is_loaded = [] { return LevelPlaySdk()->isRewardedVideoAvailable(); };
  ad.show = [] { LevelPlaySdk()->showRewardedVideo(); };
  return ad.CreateRewarded(ad_unit_id, adEventsReporter);
}

std::shared_ptr<IInterstitialAd> LevelPlayAN::CreateInterstitialAdUnit(const std::string& ad_unit_id) {
  SdkAd ad = AdWith(LevelPlaySdk()->interstitial_events, true);
  ad.load = [] { LevelPlaySdk()->loadInterstitial(); };
  ad.is_loaded = [] { return LevelPlaySdk()->isInterstitialReady(); };
  ad.show = [] { LevelPlaySdk()->showInterstitial(); };
  return ad.CreateInterstitial(ad_unit_id, adEventsReporter);
}

}  // namespace services
