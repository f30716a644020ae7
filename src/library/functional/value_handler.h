#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "library/library.h"

namespace library {

/// A handler that is given the address of its value. Futures, subjects and streams keep theirs in this form,
/// so that their machinery is compiled once and not for every type of value.
using UntypedHandler = std::function<void(const void*)>;

template <class F, class A>
concept HandlerOf = std::invocable<F&, const A&> || std::invocable<F&>;

/// A subscriber's callback, made from any function that takes an `A`, or nothing if the value is of no
/// interest.
template <class A>
class ValueHandler {
 public:
  template <class F>
  requires(!std::same_as<F, ValueHandler> && HandlerOf<F, A>) ValueHandler(F function)
      : call_([function = std::move(function)]([[maybe_unused]] const void* value) mutable {
          if constexpr (std::invocable<F&, const A&>) {
            function(*static_cast<const A*>(value));
          } else {
            function();
          }
        }) {}

  static ValueHandler FromUntyped(UntypedHandler call) {
    return ValueHandler(std::in_place, std::move(call));
  }
  UntypedHandler ToUntyped() && { return std::move(call_); }

  void operator()(const A& value) const { call_(&value); }

 private:
  ValueHandler(std::in_place_t, UntypedHandler call) : call_(std::move(call)) {}

  UntypedHandler call_;
};

}  // namespace library
