#pragma once

#include <any>
#include <memory>

#include "library/functional/option.h"

namespace library {

/// `value` as a `To`, if that is what it is at run time and it is not null. Both are pointers, shared
/// pointers or handles; `value` may also be a `std::any`.
template <class To, class From>
Option<To> TryDownCast(const From& value) {
  if constexpr (std::same_as<From, std::any>) {
    const To* held = std::any_cast<To>(&value);
    return held ? OptionFn::A(*held) : None;
  } else if constexpr (std::convertible_to<From, To>) {
    return OptionFn::A<To>(value);
  } else {
    auto* target = value ? dynamic_cast<decltype(&*std::declval<To>())>(&*value) : nullptr;
    if (!target) return None;
    if constexpr (requires { value.use_count(); }) {
      return Some(To(value, target));
    } else {
      return Some(To(target));
    }
  }
}

template <class To>
To UpCast(const std::convertible_to<To> auto& value) {
  return value;
}

}  // namespace library
