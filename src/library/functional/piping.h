#pragma once

// Small steps that let a value be used and passed on within one expression.

#include <utility>

#include "library/library.h"

namespace library {

auto AndThen(auto value, auto function) {
  return function(std::move(value));
}

template <class A>
A Tap(A value, auto action) {
  action(value);
  return value;
}

template <class A>
A Out(A value, A& out) {
  return out = std::move(value);
}

template <class A>
bool OutAndReturnTrue(A value, A& out) {
  out = std::move(value);
  return true;
}

}  // namespace library
