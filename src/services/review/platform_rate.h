#pragma once

#include "providers/store_review/review_provider.h"
#include "services/services.h"

namespace services {

/// The platform's way of asking for a review.
class IPlatformRate {
 public:
  virtual ~IPlatformRate() = default;

  /// Returns at once. A failure is only logged.
  virtual void TryReview() = 0;
};

/// Asks through the store's review flow.
class AndroidRate : public IPlatformRate {
 public:
  void TryReview() override;

 private:
  std::shared_ptr<providers::IReviewProvider> _reviewManager = providers::ReviewProvider();
};

}  // namespace services
