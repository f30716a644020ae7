#include "providers/store_review/review_provider.h"

#include "engine/base/app_wide.h"

namespace providers {
namespace {

/// A desktop has no store, so it gives out no ticket to launch.
class NoStore : public IReviewProvider {
 public:
  Task<Option<ReviewOperation>> RequestReviewFlow() override {
    co_await NextFrame();
    co_return Some(ReviewOperation{ReviewErrorCode::PlayStoreNotFound, ""});
  }

  void LaunchReviewFlow(const std::string&) override { throw std::logic_error("there is no store"); }
};

struct Chosen {
  std::shared_ptr<IReviewProvider> provider = std::make_shared<NoStore>();
};

}  // namespace

std::shared_ptr<IReviewProvider>& ReviewProvider() {
  return AppWide<Chosen>().provider;
}

}  // namespace providers
