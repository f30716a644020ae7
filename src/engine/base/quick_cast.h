#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace engine {

/// `dynamic_cast<T*>(from)` for the searches that run every frame. The standard cast compares class names
/// letter by letter at each step through the bases, yet its answer depends only on the class of the whole
/// object, so this works it out once for each such class and then only looks it up.
template <class T, class From>
T* QuickCast(From* from) {
  if (!from) return nullptr;
  // By class: how far the `T` lies from the `From`, or `kNone`.
  static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
  // Everything runs on the main thread.
  static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  const auto* start = reinterpret_cast<const char*>(from);
  const auto [known, is_new] = offsets.try_emplace(&typeid(*from), kNone);
  if (is_new) {
    if (T* cast = dynamic_cast<T*>(from)) known->second = reinterpret_cast<const char*>(cast) - start;
  }
  if (known->second == kNone) return nullptr;
  return reinterpret_cast<T*>(const_cast<char*>(start + known->second));
}

}  // namespace engine
