#pragma once

#include <string>

#include "engine/base/traits.h"
#include "library/library.h"

namespace library {

/// Pointers, smart pointers and handles.
template <class T>
concept PointerLike = std::is_pointer_v<T> || requires(const T& value) {
  value == nullptr;
  *value;
};

/// Whether `value` is a null pointer, or a handle to nothing or to a destroyed object.
template <class T>
constexpr bool IsNull(const T& value) {
  if constexpr (PointerLike<T>) {
    return !value;
  } else {
    return false;
  }
}

/// `TextOf`, except that a null value contributes no text.
template <class T>
std::string TextOrEmpty(const T& value) {
  return IsNull(value) ? std::string() : TextOf(value);
}

/// The text of one case of a sum type, such as "Some(5)" or "Both(1, 2)".
template <class First, class... Rest>
std::string CaseText(std::string name, const First& first, const Rest&... rest) {
  name += "(" + TextOrEmpty(first);
  ((name += ", " + TextOrEmpty(rest)), ...);
  return name + ")";
}

}  // namespace library
