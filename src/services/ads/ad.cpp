/*
 * Wraps an interstitial so that callers can treat it as a rewarded ad: AsRewardedAd hides the
 * adapter behind IRewardedAd, load and status calls go straight to the wrapped unit, and only the
 * show result is translated.
 */
#include "services/ads/ad.h"

namespace services {
namespace {

class InterstitialAsRewarded final : public IRewardedAd {
 public:
  explicit InterstitialAsRewarded(std::shared_ptr<IInterstitialAd> ad) : interstitialAd(std::move(ad)) {}

  Task<RewardedAd::IResult> TryShow() override {
    const InterstitialAd::IResult result = co_await interstitialAd->TryShow();
    // The error passes through unchanged, since both result types share AdShowError; a show
    // without one becomes Shown with userRewarded true.
    if (result.error()) co_return *result.error();
    co_return RewardedAd::Shown::success();
  }

  Task<bool> Load() override { return interstitialAd->Load(); }
  bool IsAdLoaded() const override { return interstitialAd->IsAdLoaded(); }
  std::string DebugStr() const override {
    return "[InterstitialAsRewarded:" + interstitialAd->DebugStr() + "]";
  }
  std::string adUnitId() const override { return interstitialAd->adUnitId(); }
  AdSettings settings() const override { return interstitialAd->settings(); }

 private:
  std::shared_ptr<IInterstitialAd> interstitialAd;
};

}  // namespace

std::shared_ptr<IRewardedAd> AdExtensions::AsRewardedAd(std::shared_ptr<IInterstitialAd> interstitial) {
  return std::make_shared<InterstitialAsRewarded>(std::move(interstitial));
}

}  // namespace services
