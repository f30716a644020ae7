#pragma once

#include <memory>
#include <string>
#include "providers/providers.h"

namespace providers {

/// The id by which ad networks can tell this device from others.
class IAdvertisingId {
 public:
  static constexpr char kBlocked[] = "00000000-0000-0000-0000-000000000000";

  virtual ~IAdvertisingId() = default;

  /// These throw if the device cannot be asked.
  virtual std::string getId() const = 0;
  virtual bool isLimitAdTrackingEnabled() const = 0;
};

/// The app's provider: the desktop's, unless another is put here first.
std::shared_ptr<IAdvertisingId>& AdvertisingId();

}  // namespace providers
