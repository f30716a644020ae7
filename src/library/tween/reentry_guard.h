#pragma once

#include "library/library.h"

namespace library {

/// Holds a flag up while it exists, so that work can tell when it has led back to itself.
class ReentryGuard {
 public:
  explicit ReentryGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~ReentryGuard() { flag_ = false; }
  ReentryGuard(const ReentryGuard&) = delete;

 private:
  bool& flag_;
};

}  // namespace library
