#pragma once

#include "library/util/instance_behaviour.h"
#include "services/review/platform_rate.h"

namespace services {

/// Counts launches and watched ads, and asks for a store review when told to or after the third ad.
class RateAndReviewManager : public InstanceBehaviour<RateAndReviewManager> {
 public:
  DECLARE_TYPE(RateAndReviewManager, InstanceBehaviour);

  static constexpr std::string_view SESSIONS_COUNT_KEY = "rate_sessions_started";
  static constexpr std::string_view FIRST_APP_OPEN_DATE = "first_open_date";
  static constexpr std::string_view LAST_RATE_US_POPUP_DATE = "last_rate_us_date";
  static constexpr std::string_view ADS_WATCHED_SUCCESSFULLY_KEY = "ads_watched_successfully";

  static int sessionsCountKey();
  static int totalAdsWatchedSuccessfully();
  /// The dates are UTC, as in "06/01/2026 12:00:00".
  static std::string initialAppOpenDateString();
  static Option<std::string> maybeLastRateUsDate();

  void TryReview();
  Task<> TryReviewWithDelay();
  void OnAdWatched();
  /// No action in this game is a reason to ask.
  void OnSpecificPlayerActions() {}

  void OnCreate() override;

 private:
  std::unique_ptr<IPlatformRate> _reviewManager;
};

/// The review service as the rest of the app sees it.
class IRateAndReview {
 public:
  virtual ~IRateAndReview() = default;

  virtual void TryReview() = 0;
  virtual void OnAdWatched() = 0;
  virtual void OnSpecificPlayerActions() = 0;
  virtual void TryReviewWithDelay() = 0;
};

/// Forwards to the manager.
class RateAndReviewOp : public IRateAndReview {
 public:
  void TryReview() override { RateAndReviewManager::Instance()->TryReview(); }
  void OnAdWatched() override { RateAndReviewManager::Instance()->OnAdWatched(); }
  void OnSpecificPlayerActions() override { RateAndReviewManager::Instance()->OnSpecificPlayerActions(); }
  void TryReviewWithDelay() override { RateAndReviewManager::Instance()->TryReviewWithDelay(); }
};

/// Never asks.
class RateAndReviewNoOp : public IRateAndReview {
 public:
  void TryReview() override {}
  void OnAdWatched() override {}
  void OnSpecificPlayerActions() override {}
  void TryReviewWithDelay() override {}
};

namespace RateAndReview {

IRateAndReview& instance();

}  // namespace RateAndReview
}  // namespace services
