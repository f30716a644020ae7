#pragma once

#include "engine/base/app_wide.h"
#include "library/reactive/rx_ref.h"
#include "services/services.h"

namespace services {

/// What the rest of the app may know of the ads.
class AdsBinding {
 public:
  static IRxRef<bool> isInitializedAndEnabledRx() { return AppWide<AdsBinding>().enabled_; }

 private:
  RxRef<bool> enabled_{false};
};

}  // namespace services
