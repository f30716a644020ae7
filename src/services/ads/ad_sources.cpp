/*
 * Turns an ads config into network adapters and two waterfalls, reusing what an earlier AdSources
 * already holds. Adapters come first, because CollectInstances looks up each unit's network among
 * them. The pull list then feeds the rewarded waterfall and the push list the interstitial one,
 * both in the order of the document. Units that cannot be used are left out, so one bad entry does
 * not stop the rest.
 */
#include "services/ads/ad_sources.h"

#include "engine/base/log.h"
#include "engine/time/clock.h"
#include "library/functional/match_failure.h"
#include "services/ads/cross_promo/cross_promo_manager.h"
#include "services/ads/networks/kidoz_an.h"
#include "services/ads/networks/level_play_an.h"

namespace services {
namespace {

using Networks = std::map<AdNetworkType, AdNetworkPtr>;

// Seconds added to the current time that the interstitial waterfall is given; the rewarded one
// gets the current time as it is.
constexpr float kInterstitialLoadDelay = 5;

/// Null for a network that the app has no adapter for.
AdNetworkPtr CreateNetwork(AdNetworkType type, const Config& config, const AdEventsReporter& reporter) {
  if (type == AdNetworkType::CrossPromo) return std::make_shared<CrossPromoManager>(reporter);
  if (type == AdNetworkType::Kidoz) return std::make_shared<KidozAN>(config, reporter);
  if (type == AdNetworkType::LevelPlay) return std::make_shared<LevelPlayAN>(config, reporter);
  // Only a value whose name does not parse back is logged here. A named network without an adapter
  // gives null quietly, and CollectInstances reports its units later.
  if (!ParseEnum<AdNetworkType>(EnumName(type))) {
    LogAds(fmt::format("Client does not support AdNetworkType [{}].", static_cast<int>(type)), LogT::Error);
  }
  return nullptr;
}

void AddMissingNetworks(Networks& networks, const Config& config, const AdEventsReporter& reporter) {
  std::vector<AdNetworkType> missing;
  std::vector<std::string> names;
  for (const auto* units : {&config.pushAds, &config.pullRewardedAds}) {
    for (const Config::AdUnit& unit : *units) {
      // Skips adapters carried over from before as well as repeats within and across both lists.
      // If LevelPlay stands twice in pushAds and once in pullRewardedAds, it is added once.
      if (networks.contains(unit.adNetwork) || std::ranges::count(missing, unit.adNetwork)) continue;
      missing.push_back(unit.adNetwork);
      names.push_back(EnumName(unit.adNetwork));
    }
  }
  LogAds(fmt::format("Initializing ad networks: {}", fmt::join(names, ", ")), LogT::Info);

  for (const AdNetworkType type : missing) {
    try {
      // Null is never stored, so a key in the map means a usable adapter. A type that gave null or
      // threw stays absent and is tried again at the next Build.
      if (AdNetworkPtr network = CreateNetwork(type, config, reporter)) networks[type] = std::move(network);
    } catch (const std::exception& error) {
      LogAds(fmt::format("Could not initialize ad network {}: {}", EnumName(type), error.what()),
             LogT::Error);
    }
  }
}

template <class Fall>
std::shared_ptr<typename Fall::Instance> FindInstance(const Fall* waterfall, const Config::AdUnit& unit) {
  // The first build has no earlier waterfall, hence the null check.
  if (!waterfall) return nullptr;
  for (const auto& ad : waterfall->debugAllAds()) {
    // Network and unit id make up the identity; the ad type plays no part. A match keeps its
    // loaded ad and its state, but also the waterfall settings it was made with.
    if (ad->adNetwork == unit.adNetwork && ad->adUnitName == unit.adUnitId) return ad;
  }
  return nullptr;
}

/// `create` gives null for a unit that it refuses.
template <class Fall>
typename Fall::Instances CollectInstances(const std::vector<Config::AdUnit>& units, const Networks& networks,
                                          const Fall* previous, const auto& create) {
  typename Fall::Instances instances;
  for (const Config::AdUnit& unit : units) {
    // The order of these checks matters: a missing network rules out even an earlier instance, and
    // an earlier instance is reused before the type is looked at. Past the type check, `create`
    // sees only the two known types.
    if (!networks.contains(unit.adNetwork)) {
      LogAds("Could not find ad network: " + EnumName(unit.adNetwork), LogT::Error);
    } else if (const auto earlier = FindInstance(previous, unit)) {
      instances.push_back(earlier);
    } else if (unit.adType != AdType::Interstitial && unit.adType != AdType::Rewarded) {
      // MatchFailure is built only for its message and is not thrown, so the loop goes on with the
      // next unit.
      LogAds(fmt::format("Ignoring ad unit {}: {}.", unit.adUnitId, MatchFailure(unit.adType).what()),
             LogT::Error);
    } else if (const auto made = create(networks.at(unit.adNetwork), unit)) {
      instances.push_back(made);
    }
  }
  return instances;
}

std::shared_ptr<RewardedWaterfall> BuildRewarded(const Config& config, const Networks& networks,
                                                 const RewardedWaterfall* previous) {
  const auto create = [&](const AdNetworkPtr& network, const Config::AdUnit& unit) {
    // CollectInstances lets only two types through, so anything but Rewarded is an interstitial
    // here and gets wrapped as a rewarded ad.
    const auto factory = unit.adType == AdType::Rewarded ? AdInstanceFn::CreateRewarded
                                                         : AdInstanceFn::CreateInterstitialAsRewarded;
    return factory(network, unit.adUnitId, config.waterfallSettings);
  };
  const auto ads = CollectInstances(config.pullRewardedAds, networks, previous, create);
  for (size_t index = 0; index < ads.size(); ++index) {
    LogAds(fmt::format("Ad waterfall rewarded ads. Ad[{}]: {}.", index, ads[index]->DebugName()),
           LogT::Debug);
  }
  // The third argument is the time at this moment, the fourth the clock function itself, for later
  // readings.
  return std::make_shared<RewardedWaterfall>(ads, config.waterfallSettings, Time::Unscaled(), Time::Unscaled,
                                             WaterfallFn::HandleRewardedResult);
}

std::shared_ptr<InterstitialWaterfall> BuildInterstitial(const Config& config, const Networks& networks,
                                                         const InterstitialWaterfall* previous) {
  const auto create = [&](const AdNetworkPtr& network,
                          const Config::AdUnit& unit) -> std::shared_ptr<InterstitialInstance> {
    if (unit.adType == AdType::Interstitial)
      return AdInstanceFn::CreateInterstitial(network, unit.adUnitId, config.waterfallSettings);
    // typeid gives the adapter's dynamic class only through a reference to the object; applied to
    // the pointer it would name the shared_ptr type.
    const IAdNetwork& adapter = *network;
    LogAds(fmt::format("Push rewarded ads are not supported. Ignoring config value for: [{}, {}].",
                       AdsTypeName(typeid(adapter)), unit.adUnitId),
           LogT::Error);
    return nullptr;
  };
  return std::make_shared<InterstitialWaterfall>(
      CollectInstances(config.pushAds, networks, previous, create), config.waterfallSettings,
      Time::Unscaled() + kInterstitialLoadDelay, Time::Unscaled, WaterfallFn::HandleInterstitialResult);
}

}  // namespace

AdSources AdSources::Build(const Config& config, const AdEventsReporter& reporter,
                           const AdSources& previous) {
  // A copy, so `previous` stays as it was while missing adapters are added. With an empty
  // `previous` the map starts empty and both waterfall pointers are null, which FindInstance
  // accepts.
  Networks networks = previous.adNetworks;
  AddMissingNetworks(networks, config, reporter);
  return {networks, BuildRewarded(config, networks, previous.rewardedAdWaterfall.get()),
          BuildInterstitial(config, networks, previous.interstitialAdWaterfall.get())};
}

void LogAds(const std::string& message, LogT level) {
  Log::LogT("AdsManager: " + message, level);
}

}  // namespace services
