/*
 * Brings the ads service up in two stages, first from the built-in document and then from the
 * remote one. Initialize polls for the remote document and meanwhile lets StartUp install a local
 * manager. Each replacement disposes the current manager, hands its sources to the next and
 * publishes the result, or switches ads off when CanWatchAds says no.
 */
#include "engine/platform/locale.h"
#include "services/ads/ads_checks.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/ads_binding.h"
#include "services/remote_config/remote_config.h"

namespace services {
namespace {

constexpr float kRemotePollSeconds = 1;

}  // namespace

/// Replaces the current manager as the documents become known.
class AdsManager::StartUp {
 public:
  StartUp(std::shared_ptr<IInterstitialAdsProvider> ads_provider,
          std::shared_ptr<IAttributionReporter> attribution)
      : ads_provider_(std::move(ads_provider)), reporter_(std::move(attribution)) {}

  void UseLocalConfigOnce() {
    // The waiting loop calls this on each round; the flag makes all calls after the first return
    // at once.
    if (std::exchange(initializedWithDefaultConfig, true)) return;
    LogAds("Initializing ads manager with local config.", LogT::Info);
    const Option<Config> config = Config::Parse(RemoteConfig::instance().string_().GetLocal(ADS_PRIORITY));
    Use(config.GetOrThrow("Local ads config could not be parsed. Should not happen."));
  }

  void UseRemoteConfig() {
    if (const auto config = Config::Parse(RemoteConfig::instance().string_().GetUnreliable(ADS_PRIORITY))) {
      if (initializedWithDefaultConfig) Analytics::instance().LogEvent("ADS_Remote_Fetched_After_Timeout");
      return Use(*config);
    }
    LogAds("Remote ads config could not be parsed.", LogT::Error);
    // A local manager stays in place when the remote document is unreadable, since the next call
    // then does nothing. The remote CAN_WATCH_ADS value may still forbid ads, so it is checked
    // here.
    if (initializedWithDefaultConfig && !CanWatchAds()) SwitchOff();
    UseLocalConfigOnce();
  }

 private:
  /// Gives what its successor may take over.
  static AdSources DisposeCurrent() {
    const auto current = std::dynamic_pointer_cast<AdsManager>(Instance().value());
    // Null when no manager is installed or the non-operational one is; the successor then starts
    // from empty sources.
    if (!current) return {};
    current->Dispose();
    return current->sources_;
  }

  static void Publish(const std::shared_ptr<IAdsManager>& manager) {
    // Set before the flag, so that whoever reacts to the flag finds the new manager.
    SetInstance(manager);
    AdsBinding::isInitializedAndEnabledRx().Set(manager->IsInitializedAndEnabled());
  }

  static void SwitchOff() {
    DisposeCurrent();
    Publish(AdsManagerNonOperational::instance());
  }

  void Use(const Config& config) const {
    if (!CanWatchAds()) return SwitchOff();
    // DisposeCurrent runs before Build, as its argument, so the old manager is stopped before its
    // instances are reused. The private constructor rules out std::make_shared.
    const std::shared_ptr<AdsManager> manager(
        new AdsManager(AdSources::Build(config, reporter_, DisposeCurrent()), ads_provider_));
    // Needs the shared_ptr above, because the loop calls shared_from_this; it could not start in
    // the constructor.
    manager->RunUpdateLoop();
    Publish(manager);
  }

  std::shared_ptr<IInterstitialAdsProvider> ads_provider_;
  AdEventsReporter reporter_;
  bool initializedWithDefaultConfig = false;
};

Task<> AdsManager::Initialize(std::shared_ptr<IInterstitialAdsProvider> ads_provider,
                              std::shared_ptr<IAttributionReporter> attribution_reporter) {
  AddAdsChecksToConsole();
  StartUp start_up(std::move(ads_provider), std::move(attribution_reporter));
  // If the remote document is already there, the loop body never runs and no local manager is
  // made.
  while (!RemoteConfig::HasArrived()) {
    start_up.UseLocalConfigOnce();
    co_await UnscaledSeconds(kRemotePollSeconds);
  }
  start_up.UseRemoteConfig();
}

bool AdsManager::CanWatchAds() {
  // The answer can change when the remote values arrive: a Portuguese device starts with false and
  // may then get true.
  if (RemoteConfig::HasArrived()) return RemoteConfig::instance().bool_().GetUnreliable(CAN_WATCH_ADS);
  return Locale::Language() != DeviceLanguage::Portuguese;
}

}  // namespace services
