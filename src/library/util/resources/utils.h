#pragma once

#include <algorithm>

#include "library/functional/either.h"
#include "library/util/resources/json_exts.h"

namespace library::Utils {

/// The YAML or JSON file of the content at a path without extension, such as "config/more_apps". Throws a
/// `ContentError` if it is missing or malformed.
Node LoadResource(const std::string& path);

/// That file as an `A`, or why not. A member that `A` lacks is an error. Nothing is logged.
template <class A>
Either<std::exception_ptr, A> LoadAndParseResource(const std::string& path) {
  try {
    return AsRight<std::exception_ptr>(ReadDocument<A>(LoadResource(path), Strictness::Strict));
  } catch (...) {
    return AsLeft<A>(std::current_exception());
  }
}

/// The same hash in whatever order the values are given.
int HashCodeCombineIgnoreOrder(const auto&... values) {
  std::array hashes{HashOf(values)...};
  std::ranges::sort(hashes);
  return static_cast<int>(HashOf(hashes));
}

}  // namespace library::Utils
