#pragma once

#include <memory>
#include <variant>
#include "engine/time/task.h"
#include "services/ads/ad_types.h"

namespace services {

/// How an ad unit behaves.
struct AdSettings {
  /// The unit may turn out to be loaded when nobody is waiting for that.
  bool canLoadOutOfPlace = false;
};

/// An ad was not shown.
struct AdShowError {
  std::string error;

  std::string ToString() const { return "[Error:" + error + "]"; }
};

/// How a show has ended.
template <class Shown>
struct AdShowResult : std::variant<Shown, AdShowError> {
  using std::variant<Shown, AdShowError>::variant;

  /// One of these two is null.
  const Shown* shown() const { return std::get_if<Shown>(this); }
  const AdShowError* error() const { return std::get_if<AdShowError>(this); }

  std::string ToString() const { return shown() ? shown()->ToString() : error()->ToString(); }
};

namespace RewardedAd {

struct Shown {
  bool userRewarded = false;

  static Shown success() { return {true}; }
  std::string ToString() const { return fmt::format("[Shown:userRewarded={}]", TextOf(userRewarded)); }
};
using Error = AdShowError;
using IResult = AdShowResult<Shown>;

}  // namespace RewardedAd

namespace InterstitialAd {

struct Shown {
  std::string ToString() const { return "[Shown]"; }
};
using Error = AdShowError;
using IResult = AdShowResult<Shown>;

}  // namespace InterstitialAd

/// One ad unit at one network. Its failures are values.
class IAd {
 public:
  virtual ~IAd() = default;

  /// Whether an ad is ready now. It may take long, or never end.
  virtual Task<bool> Load() = 0;
  virtual bool IsAdLoaded() const = 0;
  virtual std::string DebugStr() const = 0;
  virtual std::string adUnitId() const = 0;
  virtual AdSettings settings() const = 0;
};

/// An ad that earns its viewer something.
class IRewardedAd : public IAd {
 public:
  virtual Task<RewardedAd::IResult> TryShow() = 0;
};

/// An ad that covers the screen for a while.
class IInterstitialAd : public IAd {
 public:
  /// Ends when the ad opens or when it closes, as the network allows.
  virtual Task<InterstitialAd::IResult> TryShow() = 0;
};

/// The adapter of one ad network. It lasts from the first document that names it to the end of the run.
class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;

  virtual AdNetworkType GetAdNetworkType() const = 0;
  /// Units are made only once this holds.
  virtual bool IsInitialized() const = 0;
  virtual std::shared_ptr<IRewardedAd> CreateRewardedAdUnit(const std::string& ad_unit_id) = 0;
  virtual std::shared_ptr<IInterstitialAd> CreateInterstitialAdUnit(const std::string& ad_unit_id) = 0;
  virtual void GameplayStart() {}
  virtual void GamePlayStop() {}
};

using AdNetworkPtr = std::shared_ptr<IAdNetwork>;

namespace AdExtensions {

/// An interstitial that stands in for a rewarded ad: being shown always earns the reward.
std::shared_ptr<IRewardedAd> AsRewardedAd(std::shared_ptr<IInterstitialAd> interstitial);

}  // namespace AdExtensions

}  // namespace services
