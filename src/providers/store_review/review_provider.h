#pragma once

#include <memory>
#include <string>

#include "engine/time/task.h"
#include "library/functional/option.h"
#include "providers/providers.h"

namespace providers {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound };

/// The store's answer to a request for its review prompt.
struct ReviewOperation {
  ReviewErrorCode error = ReviewErrorCode::NoError;
  std::string review_info;  ///< The store's ticket for the prompt.
};

/// A store's own "rate this app" prompt.
class IReviewProvider {
 public:
  virtual ~IReviewProvider() = default;

  /// Ends on a later frame.
  virtual Task<Option<ReviewOperation>> RequestReviewFlow() = 0;
  /// The store decides whether anything shows, and does not tell.
  virtual void LaunchReviewFlow(const std::string& review_info) = 0;
};

/// The app's provider. Unless another is put here first, it answers that there is no store.
std::shared_ptr<IReviewProvider>& ReviewProvider();

}  // namespace providers
