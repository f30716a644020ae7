#pragma once

#include <functional>
#include <variant>
#include "engine/time/clock.h"
#include "library/functional/option.h"
#include "services/ads/i_ads_manager.h"

namespace services {

/// A limit of the pacing holds.
struct InterstitialShouldNotBeShown {
  enum class Reason { NotEnoughLevelsChanged = 1, AdShownInPastSeconds, TooManyAdsShownInPeriod };

  Reason reason;
};

/// An ad may be shown now.
struct CanShow {
  /// Gives false if there was no ad after all.
  Task<bool> Show() const { return showFn(); }

  std::function<Task<bool>()> showFn;
};

// These all mean that there is no ad.
struct HasNoInterstitial {};
struct NotYetInitialized {};
struct ProviderNotOperational {};

/// What the pacing says to a request for an interstitial.
struct IInterstitialResult : std::variant<InterstitialShouldNotBeShown, HasNoInterstitial, CanShow,
                                          NotYetInitialized, ProviderNotOperational> {
  using variant::variant;

  Option<CanShow> AsCanShow() const;
  std::string ToString() const;
};

/// Paces interstitials by the remote limits: not before some rides, not too soon after the last one, and only
/// so many in a period. It keeps real time, and remembers nothing from one run to the next.
class InterstitialAdsProvider final : public IInterstitialAdsProvider,
                                      public std::enable_shared_from_this<InterstitialAdsProvider> {
 public:
  void RegisterLevelChange() { ++levelsChangedCurrentSession; }
  IInterstitialResult TryGetInterstitial();

 private:
  Option<InterstitialShouldNotBeShown::Reason> IsCapped();
  /// Begins a new period if the last has run out.
  bool IsPeriodFull();
  Task<bool> Show();

  uint32_t levelsChangedCurrentSession = 0;
  Option<float> lastAdShownTime;
  float capDurationStartTime = Time::Real();
  uint32_t capAdShows = 0;
};

}  // namespace services
