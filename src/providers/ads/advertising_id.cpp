#include "providers/ads/advertising_id.h"

#include "providers/chosen.h"

namespace providers {
namespace {

/// A desktop has no id to hand out, and so no switch for it.
class NoAdvertisingId final : public IAdvertisingId {
 public:
  std::string getId() const override { return kBlocked; }
  bool isLimitAdTrackingEnabled() const override { return false; }
};

}  // namespace

std::shared_ptr<IAdvertisingId>& AdvertisingId() {
  return Chosen<IAdvertisingId, NoAdvertisingId>();
}

}  // namespace providers
