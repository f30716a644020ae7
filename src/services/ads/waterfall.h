#pragma once

#include "services/ads/ad_instance.h"
#include "services/ads/available_ads.h"

namespace services {

/// Seconds since start-up.
using GetCurrentTime = std::function<float()>;

/// The ad instances of one kind, in the order of preference. It spreads their loads out, shows the first that
/// is ready, and falls back to the next if that fails soon enough.
template <class TAd, class TResult>
class Waterfall : public std::enable_shared_from_this<Waterfall<TAd, TResult>> {
 public:
  using Instance = AdInstance<TAd, TResult>;
  using Instances = std::vector<std::shared_ptr<Instance>>;
  /// A show's result and its ad unit's id; None and no text if nothing was shown.
  using Outcome = std::pair<Option<TResult>, std::string>;

  struct Continue {};
  struct Return {
    TResult result;
    std::string adUnit;
  };
  using IAdHandleResult = std::variant<Continue, Return>;
  using HandleAd = std::function<IAdHandleResult(const Instance&, const TResult&, bool can_fallback)>;

  Waterfall(Instances instances, Config::WaterfallSettings settings, float can_load_initial_ad_at,
            GetCurrentTime clock, HandleAd handler);

  /// The limit and the delay hold only in a pass that begins with a load running.
  void UpdateState();
  Task<Outcome> ShowAdForResult();

  bool adAvailable() const;
  AvailableAds GetAllAvailableAds() const;
  const Instances& debugAllAds() const { return ads; }

 private:
  Instances ads;
  Config::WaterfallSettings waterfallSettings;
  GetCurrentTime getCurrentTime;
  HandleAd handleAd;
  float canLoadNextAdAt;
};

using RewardedWaterfall = Waterfall<IRewardedAd, RewardedAd::IResult>;
using InterstitialWaterfall = Waterfall<IInterstitialAd, InterstitialAd::IResult>;

/// A shown ad ends the attempt, and so does a failed one that may not fall back.
namespace WaterfallFn {

RewardedWaterfall::IAdHandleResult HandleRewardedResult(const RewardedInstance& ad,
                                                        const RewardedAd::IResult& result, bool can_fallback);
InterstitialWaterfall::IAdHandleResult HandleInterstitialResult(const InterstitialInstance& ad,
                                                                const InterstitialAd::IResult& result,
                                                                bool can_fallback);

}  // namespace WaterfallFn

}  // namespace services
