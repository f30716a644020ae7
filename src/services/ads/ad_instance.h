#pragma once

#include <functional>
#include "library/functional/log.h"
#include "services/ads/ad.h"
#include "services/ads/config.h"

namespace services {

enum class AdInstanceState { Initial, Loading, Loaded, Penalized };
enum class StartedLoadingAd : uint8_t { Yes, No };

/// One entry of a waterfall. It makes its unit once the network has started, loads it when it may, and rests
/// after a load that failed.
template <class TAdUnit, class TShowResult>
class AdInstance : public std::enable_shared_from_this<AdInstance<TAdUnit, TShowResult>> {
 public:
  using State = AdInstanceState;
  using CreateAdUnit = std::function<std::shared_ptr<TAdUnit>(IAdNetwork&, const std::string&)>;

  /// `silent_result` is what a show counts as when it does not report in time.
  AdInstance(AdNetworkPtr network, AdType type, std::string name, CreateAdUnit create,
             TShowResult silent_result, Config::WaterfallSettings settings);

  StartedLoadingAd UpdateState(bool can_load);
  Task<TShowResult> Show();

  State state() const { return _state; }
  bool IsReady() const { return _state == State::Loaded; }
  bool IsLoading() const { return _state == State::Loading; }
  std::string DebugName() const;
  /// Null until the network has started.
  std::shared_ptr<TAdUnit> debugAdUnit() const { return adUnit; }

  const AdNetworkType adNetwork;
  const AdType adType;
  const std::string adUnitName;

 private:
  Task<> Load();
  Task<bool> LoadsInTime();
  Task<> Penalize();
  void LogMessage(const std::string& message, LogT level) const;

  AdNetworkPtr network_;
  CreateAdUnit createAdUnit;
  TShowResult silent_result_;
  Config::WaterfallSettings waterfallSettings;
  std::shared_ptr<TAdUnit> adUnit;
  State _state = State::Initial;
};

using RewardedInstance = AdInstance<IRewardedAd, RewardedAd::IResult>;
using InterstitialInstance = AdInstance<IInterstitialAd, InterstitialAd::IResult>;

namespace AdInstanceFn {

std::shared_ptr<RewardedInstance> CreateRewarded(AdNetworkPtr network, std::string unit,
                                                 Config::WaterfallSettings settings);
std::shared_ptr<RewardedInstance> CreateInterstitialAsRewarded(AdNetworkPtr network, std::string unit,
                                                               Config::WaterfallSettings settings);
std::shared_ptr<InterstitialInstance> CreateInterstitial(AdNetworkPtr network, std::string unit,
                                                         Config::WaterfallSettings settings);

}  // namespace AdInstanceFn

}  // namespace services
