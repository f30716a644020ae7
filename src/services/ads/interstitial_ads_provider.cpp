/*
 * Decides whether an interstitial may be shown now, and counts those that were. TryGetInterstitial
 * checks the limits before it asks the manager for an ad, and a positive answer carries a function
 * that does the showing. The counters change only when that function has run, so asking alone uses
 * up nothing. Limits are read from the remote config at each check, so a changed value applies to
 * the next request.
 */
#include "services/ads/interstitial_ads_provider.h"

#include "services/remote_config/remote_config.h"

namespace services {
namespace {

using Reason = InterstitialShouldNotBeShown::Reason;

const RemoteConfigKey LEVELS_CHANGED_BEFORE_SHOW{"IAds_LevelsChangedBeforeShow"};
const RemoteConfigKey SECONDS_BETWEEN_ADS{"IAds_SecondsBetweenAds"};
const RemoteConfigKey CAP_PER_PERIOD_COUNT{"IAds_PeriodInterstitialCount"};
const RemoteConfigKey CAP_PER_PERIOD_DURATION_MINUTES{"IAds_PeriodInterstitialDurationMinutes"};

int64_t Limit(const RemoteConfigKey& key) {
  return RemoteConfig::instance().long_().GetUnreliable(key);
}

float SecondsIn(int64_t minutes) {
  // Keeps the multiplication by 60 from overflowing on an extreme remote value; 10 minutes simply
  // gives 600.
  constexpr int64_t kLongest = std::numeric_limits<int64_t>::max() / 60;
  return static_cast<float>(std::clamp(minutes, -kLongest, kLongest) * 60);
}

}  // namespace

Option<CanShow> IInterstitialResult::AsCanShow() const {
  const CanShow* show = std::get_if<CanShow>(this);
  return show ? Some(*show) : None;
}

std::string IInterstitialResult::ToString() const {
  if (const auto* capped = std::get_if<InterstitialShouldNotBeShown>(this)) {
    return fmt::format("[InterstitialShouldNotBeShown: reason={}]", EnumName(capped->reason));
  }
  return std::visit([](const auto& result) { return AdsTypeName(typeid(result)); },
                    static_cast<const variant&>(*this));
}

IInterstitialResult InterstitialAdsProvider::TryGetInterstitial() {
  if (const Option<Reason> reason = IsCapped()) return InterstitialShouldNotBeShown{*reason};
  if (!IAdsManager::Instance().value()->IsInterstitialAvailable()) return HasNoInterstitial();
  // The function owns the provider, so it may be called after others have let go of it.
  return CanShow{[self = shared_from_this()] { return self->Show(); }};
}

Option<Reason> InterstitialAdsProvider::IsCapped() {
  if (levelsChangedCurrentSession < Limit(LEVELS_CHANGED_BEFORE_SHOW))
    return Some(Reason::NotEnoughLevelsChanged);
  const auto gap = static_cast<float>(Limit(SECONDS_BETWEEN_ADS));
  // Before the first show there is no time to measure from, so this limit can't hold.
  if (lastAdShownTime && Time::Real() < *lastAdShownTime + gap) return Some(Reason::AdShownInPastSeconds);
  return Opt(IsPeriodFull(), Reason::TooManyAdsShownInPeriod);
}

// A new period starts at the check that finds the old one over, not at a fixed multiple. With 10
// minutes and a start at 0, a check at 700 seconds opens a period that lasts until 1300. A count
// limit of 0 is full from the start.
bool InterstitialAdsProvider::IsPeriodFull() {
  if (Time::Real() > capDurationStartTime + SecondsIn(Limit(CAP_PER_PERIOD_DURATION_MINUTES))) {
    capDurationStartTime = Time::Real();
    capAdShows = 0;
  }
  return capAdShows >= Limit(CAP_PER_PERIOD_COUNT);
}

Task<bool> InterstitialAdsProvider::Show() {
  const auto keep_alive = shared_from_this();
  const std::shared_ptr<IAdsManager> manager = IAdsManager::Instance().value();
  const InterstitialAdShowResult result = co_await manager->ShowInterstitial();
  // Only NoAd leaves the counters alone; a show that ended in Error counts like a shown one. The
  // time is taken after the show, so the gap runs from its end.
  if (result == InterstitialAdShowResult::NoAd) co_return false;
  lastAdShownTime = Some(Time::Real());
  ++capAdShows;
  co_return true;
}

}  // namespace services
