#pragma once

#include "library/util/advanced_behaviour.h"

namespace library {

/// Base of a service component that is reached from anywhere as `T::Instance()`. The last one created is the
/// instance, and destroying any one clears it. Overrides of the two callbacks call the base first.
template <class T>
class InstanceBehaviour : public AdvancedBehaviour {
 public:
  static Handle<T> Instance() { return AppWide<Slot>().instance; }
  static void SetInstance(Handle<T> instance) { AppWide<Slot>().instance = instance; }

  void OnCreate() override { SetInstance(static_cast<T*>(this)); }
  void OnDestroyed() override { SetInstance(nullptr); }

 private:
  struct Slot {
    Handle<T> instance;
  };
};

}  // namespace library
