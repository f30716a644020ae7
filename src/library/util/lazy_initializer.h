#pragma once

#include <functional>
#include <string>
#include <vector>

#include "library/library.h"

namespace library {

/// A value that is computed at its first read, and kept.
template <class T>
class LazyInitializer {
 public:
  explicit LazyInitializer(std::function<T()> factory) : _initializationFunc(std::move(factory)) {}

  /// A read from inside the factory gives a default-made `T`. If the factory throws, the next read tries
  /// again.
  const T& value() {
    if (is_initialized_) return _initializedObject;
    is_initialized_ = true;
    try {
      return _initializedObject = _initializationFunc();
    } catch (...) {
      is_initialized_ = false;
      throw;
    }
  }
  bool isInitialized() const { return is_initialized_; }

  /// The same factory, not yet run.
  LazyInitializer DeepCopy() const { return LazyInitializer(_initializationFunc); }
  std::vector<std::string> GetDiff(const LazyInitializer&) const { return {}; }

 private:
  std::function<T()> _initializationFunc;
  bool is_initialized_ = false;
  T _initializedObject{};
};

}  // namespace library
