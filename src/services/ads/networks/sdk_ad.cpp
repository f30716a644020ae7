/*
 * Turns an SdkAd, a bundle of signals and functions, into the interstitial and rewarded units the
 * rest of the app uses. Loading is the same for both: subscribe, ask the network, then wait frame
 * by frame for an answer. Showing differs. A rewarded unit listens for the duration of one show
 * and returns whether the reward was earned, while an interstitial returns at once and leaves its
 * reports to subscriptions made at creation.
 */
#include "services/ads/networks/sdk_ad.h"

#include "engine/base/app_wide.h"
#include "library/functional/option.h"

namespace services {
namespace {

using Analytics::Parameters;

/// Some networks tell of the reward only after the ad has closed.
constexpr float kLateRewardSeconds = 1;

/// What the two kinds of unit share.
template <class Kind>
class SdkUnit : public Kind, public std::enable_shared_from_this<SdkUnit<Kind>> {
 public:
  SdkUnit(SdkAd ad, std::string id, AdEventsReporter reporter)
      : ad_(std::move(ad)), id_(std::move(id)), reporter_(std::move(reporter)) {}

  Task<bool> Load() override {
    // The task may be suspended for many frames, and this keeps the unit alive even if its last
    // owner lets go meanwhile.
    const auto keep_alive = this->shared_from_this();
    Option<bool> loaded;
    const auto answer = [&](AdEvent event) {
      return [&, event](const Parameters& parameters) {
        Report(event, parameters);
        loaded = Some(event == AdEvent::CanShow);
      };
    };
    // The subscriptions come before the load call, so an answer given during that call is caught
    // too. They end with the task, before the locals they write to.
    ScopedSubscriptions events;
    events.On(ad_.ready, answer(AdEvent::CanShow));
    for (const SdkAd::Signal& failure : ad_.load_failures) events.On(failure, answer(AdEvent::RequestFail));

    ad_.load();
    while (!loaded) co_await NextFrame();
    co_return *loaded;
  }

  bool IsAdLoaded() const override { return ad_.is_loaded(); }
  std::string adUnitId() const override { return id_; }
  AdSettings settings() const override { return ad_.settings; }

  void Report(AdEvent event, const Parameters& parameters) const {
    reporter_.Report(event, ad_.network, *this, parameters);
  }

 protected:
  SdkAd ad_;

 private:
  std::string id_;
  AdEventsReporter reporter_;
};

/// Counts as shown as soon as the network has been asked.
class Interstitial final : public SdkUnit<IInterstitialAd> {
 public:
  using SdkUnit::SdkUnit;

  std::string DebugStr() const override { return "Interstitial"; }

  Task<InterstitialAd::IResult> TryShow() override {
    if (!IsAdLoaded()) co_return InterstitialAd::Error("Interstitial is not loaded.");
    ad_.show();
    co_return InterstitialAd::Shown();
  }
};

/// Waits for the close, and a little longer for the reward.
class Rewarded final : public SdkUnit<IRewardedAd> {
 public:
  using SdkUnit::SdkUnit;

  std::string DebugStr() const override { return "Rewarded"; }

  Task<RewardedAd::IResult> TryShow() override {
    if (!IsAdLoaded()) co_return RewardedAd::Error("Rewarded is not loaded.");
    const auto keep_alive = shared_from_this();
    // Holds whether the reward was earned, and the parameters for the final report. It stays None
    // until a reward or a close arrives.
    Option<std::pair<bool, Parameters>> outcome;
    ScopedSubscriptions events;
    events.On(ad_.opened, [&](const Parameters& info) { Report(AdEvent::Show, info); });
    events.On(ad_.rewarded, [&](const Parameters& info) { outcome = Some(std::pair(true, info)); });
    // Keeps an outcome that is already there, so a close after the reward does not undo it. The
    // reward handler overwrites instead.
    events.On(ad_.closed, [&](const Parameters& info) { outcome = outcome | Some(std::pair(false, info)); });

    ad_.show();
    while (!outcome) co_await NextFrame();
    // The handlers still listen during this wait. If the ad closes at 20.0 s and the reward comes
    // at 20.4 s, false becomes true before the report; a reward at 22 s would come too late.
    co_await Seconds(kLateRewardSeconds);
    Report(outcome->first ? AdEvent::WatchSuccess : AdEvent::WatchCanceled, outcome->second);
    co_return RewardedAd::Shown(outcome->first);
  }
};

}  // namespace

std::shared_ptr<IInterstitialAd> SdkAd::CreateInterstitial(const std::string& ad_unit_id,
                                                           const AdEventsReporter& reporter) const {
  const auto unit = std::make_shared<Interstitial>(*this, ad_unit_id, reporter);
  // The handlers own the unit, so it lives as long as these subscriptions, even when the caller
  // drops it.
  auto& for_the_run = AppWide<ScopedSubscriptions>();
  for_the_run.On(opened, [unit](const Parameters& info) { unit->Report(AdEvent::Show, info); });
  for_the_run.On(closed, [unit](const Parameters& info) { unit->Report(AdEvent::WatchSuccess, info); });
  return unit;
}

std::shared_ptr<IRewardedAd> SdkAd::CreateRewarded(const std::string& ad_unit_id,
                                                   const AdEventsReporter& reporter) const {
  return std::make_shared<Rewarded>(*this, ad_unit_id, reporter);
}

}  // namespace services
