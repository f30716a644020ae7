/*
 * Keeps launch and ad counts and two dates in the preferences, and passes review requests on to
 * the platform. Each change is saved at once, so the counts carry over from one run to the next.
 */
#include "services/review/rate_and_review.h"

#include <fmt/chrono.h>

#include "engine/platform/calendar.h"
#include "engine/platform/preferences.h"

namespace services {
namespace {

constexpr int kAdsBeforeAsking = 3;
constexpr float kAskingDelay = 2;

void CountUp(std::string_view key) {
  // Capped before adding, so the largest int stays as it is and does not overflow.
  Preferences::SetInt(key, std::min(Preferences::GetInt(key), std::numeric_limits<int>::max() - 1) + 1);
  Preferences::Save();
}

void StoreNow(std::string_view key) {
  const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(Calendar::Now()));
  Preferences::SetString(key, fmt::format("{:%m/%d/%Y %H:%M:%S}", now));
  Preferences::Save();
}

}  // namespace

DEFINE_TYPE(RateAndReviewManager) {}

int RateAndReviewManager::sessionsCountKey() {
  return Preferences::GetInt(SESSIONS_COUNT_KEY);
}

int RateAndReviewManager::totalAdsWatchedSuccessfully() {
  return Preferences::GetInt(ADS_WATCHED_SUCCESSFULLY_KEY);
}

std::string RateAndReviewManager::initialAppOpenDateString() {
  return Preferences::GetString(FIRST_APP_OPEN_DATE);
}

Option<std::string> RateAndReviewManager::maybeLastRateUsDate() {
  return Opt(Preferences::HasKey(LAST_RATE_US_POPUP_DATE), Preferences::GetString(LAST_RATE_US_POPUP_DATE));
}

void RateAndReviewManager::OnCreate() {
  Base::OnCreate();
  // TryReview uses this pointer unchecked, so it must be set before any request.
  _reviewManager = std::make_unique<AndroidRate>();
  CountUp(SESSIONS_COUNT_KEY);
  if (!Preferences::HasKey(FIRST_APP_OPEN_DATE)) StoreNow(FIRST_APP_OPEN_DATE);
}

void RateAndReviewManager::TryReview() {
  // Stored before asking, so the date is that of the attempt, whatever its outcome.
  StoreNow(LAST_RATE_US_POPUP_DATE);
  _reviewManager->TryReview();
}

Task<> RateAndReviewManager::TryReviewWithDelay() {
  co_await Seconds(kAskingDelay);
  TryReview();
}

void RateAndReviewManager::OnAdWatched() {
  CountUp(ADS_WATCHED_SUCCESSFULLY_KEY);
  // Equality makes the third ad ask and the fourth not, even in a later run.
  if (totalAdsWatchedSuccessfully() == kAdsBeforeAsking) TryReviewWithDelay();
}

IRateAndReview& RateAndReview::instance() {
  return AppWide<RateAndReviewOp>();
}

}  // namespace services
