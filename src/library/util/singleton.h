#pragma once

#include "engine/base/app_wide.h"
#include "library/library.h"

namespace library {

/// Base of a plain class with one instance, which is made at first use and lasts as long as the app.
template <class T>
class Singleton {
 public:
  static T& Instance() { return AppWide<T>(); }

 protected:
  Singleton() = default;
};

}  // namespace library
