#pragma once

#include "engine/data/json.h"
#include "library/library.h"

namespace library {

/// A whole document as a `T`. Throws a `ContentError` if it does not fit, or is just "null".
template <class T>
T ReadDocument(const Node& document, Strictness strictness) {
  if (document.IsNull()) document.Fail("the document holds no " + TypeName<T>());
  T value{};
  ReadValue(value, document, {strictness});
  return value;
}

// These pass over members that `T` lacks, and throw a `ContentError` for any other misfit.

namespace JsonExts {

template <class T>
T ToObjectFaster(const Node& token) {
  return token.IsNull() ? T{} : ReadDocument<T>(token, Strictness::Lenient);
}

template <class T>
T ToObjectFasterComplex(const Node& token) {
  return ToObjectFaster<T>(token);
}

}  // namespace JsonExts

namespace JsonConvert2 {

template <class T>
T DeserializeObjectFaster(std::string_view json) {
  return JsonExts::ToObjectFaster<T>(ParseJson(json));
}

}  // namespace JsonConvert2
}  // namespace library
