/*
 * Requests a review operation from the store and launches its flow only if one came back without
 * an error.
 */
#include "services/review/platform_rate.h"

#include "library/functional/log.h"

namespace services {
namespace {

void Report(const std::string& message, LogT level) {
  Log::LogT("AndroidRate: " + message + ".", level);
}

// Holding the shared pointer by value keeps the store alive while the request is pending.
// "success" means that the flow was launched, not that a review was written.
Task<> Request(std::shared_ptr<providers::IReviewProvider> store) {
  Report("try make request", LogT::Info);
  const Option<providers::ReviewOperation> operation = co_await store->RequestReviewFlow();
  if (!operation) {
    Report("requestFlowOperation is null", LogT::Error);
  } else if (operation->error != providers::ReviewErrorCode::NoError) {
    Report("requestFlowOperation error: " + EnumName(operation->error), LogT::Error);
  } else {
    store->LaunchReviewFlow(operation->review_info);
    Report("success", LogT::Debug);
  }
}

}  // namespace

void AndroidRate::TryReview() {
  Request(_reviewManager);
}

}  // namespace services
