#pragma once

#include <memory>
#include "engine/base/app_wide.h"
#include "providers/providers.h"

namespace providers {

/// The place of the app's one `Interface`. It holds a `Default` unless another is put there.
template <class Interface, class Default>
std::shared_ptr<Interface>& Chosen() {
  struct Slot {
    std::shared_ptr<Interface> provider = std::make_shared<Default>();
  };
  return AppWide<Slot>().provider;
}

}  // namespace providers
