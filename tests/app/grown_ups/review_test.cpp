/*
 * Checks how launches are counted and when the player is asked for a review. Creating a
 * RateAndReviewManager under a fixed calendar plays the part of a launch, and ResetAppWide that of
 * a restart which keeps the stored preferences. A fake store records the review flows started.
 */
#include "engine/platform/calendar.h"
#include "engine/platform/files.h"
#include "services/review/rate_and_review.h"
#include "tests/app/grown_ups/booted_test.h"

namespace tests {
namespace {

using namespace std::chrono;
using providers::ReviewOperation;

struct FakeStore : providers::IReviewProvider {
  Task<Option<ReviewOperation>> RequestReviewFlow() override {
    // Answering a frame later makes the caller really wait for the store.
    co_await NextFrame();
    co_return answer;
  }
  void LaunchReviewFlow(const std::string& review_info) override { launched.push_back(review_info); }

  Option<ReviewOperation> answer = Some(ReviewOperation{providers::ReviewErrorCode::NoError, "ticket"});
  std::vector<std::string> launched;
};

class ReviewTest : public BootedTest {
 protected:
  static void LaunchOn(year_month_day date) {
    Calendar::Replace([date] { return sys_days(date) + 13h + 4min + 5s; });
    Make("RateAndReviewManager: {}");
  }
};

TEST_F(ReviewTest, LaunchesAreCountedFromTheFirstEvenAfterDamage) {
  // JSON cut off in the middle: it costs one error, and counting starts afresh.
  Files::Write(Files::PersistentFolder() / "preferences.json", "{\"rate_sess");
  LaunchOn(2026y / 2 / 3);
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  ResetAppWide();
  LaunchOn(2027y / 1 / 1);
  EXPECT_EQ(RateAndReviewManager::sessionsCountKey(), 2);
  // Month first, and still the date of the first launch after the second one in 2027.
  EXPECT_EQ(RateAndReviewManager::initialAppOpenDateString(), "02/03/2026 13:04:05");
  EXPECT_EQ(RateAndReviewManager::maybeLastRateUsDate(), None);
}

TEST_F(ReviewTest, OnlyTheThirdAdAsksTwoSecondsLater) {
  const auto store = std::make_shared<FakeStore>();
  providers::ReviewProvider() = store;
  LaunchOn(2026y / 2 / 3);
  for (size_t ad = 1; ad <= 5; ++ad) {
    RateAndReview::instance().OnAdWatched();
    Advance(1.9f);
    // After the third ad nothing has started at 1.9 seconds, and one flow has at 2.1. Ads four and
    // five leave the count at one.
    EXPECT_EQ(store->launched.size(), ad > 3);
    Advance(0.2f);
    EXPECT_EQ(store->launched.size(), ad >= 3);
  }

  store->answer = None;
  RateAndReview::instance().TryReview();
  Step(2);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("AndroidRate: requestFlowOperation is null.")));
}

TEST_F(ReviewTest, ADesktopSaysThatItHasNoStore) {
  LaunchOn(2026y / 2 / 3);
  RateAndReview::instance().TryReview();
  // The date is stored as soon as the review is tried, before the store has failed.
  EXPECT_EQ(RateAndReviewManager::maybeLastRateUsDate(), Some<std::string>("02/03/2026 13:04:05"));
  Step(2);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("requestFlowOperation error: PlayStoreNotFound.")));
  EXPECT_THAT(log.Lines(), testing::Each(testing::Not(HasSubstr("success"))));
}

}  // namespace
}  // namespace tests
