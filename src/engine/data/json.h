#pragma once

#include <string>
#include <string_view>

#include "engine/data/codec.h"

namespace engine {

/// Throws a `ContentError` for text that is malformed or nested absurdly deep.
Node ParseJson(std::string_view text);

/// How `WriteJson` lays its text out.
struct JsonStyle {
  int indent = -1;  ///< Spaces per level; -1 puts everything on one line.
  bool ascii_only = false;
};

std::string WriteJson(const Node& node, JsonStyle style = {});

/// Reads a described class, or any other type with a codec. Throws a `ContentError`.
template <class T>
T FromJson(std::string_view text, Strictness strictness = Strictness::Lenient) {
  T value{};
  ReadValue(value, ParseJson(text), ReadContext{strictness});
  return value;
}

template <class T>
std::string ToJson(const T& value, JsonStyle style = {}) {
  return WriteJson(WriteValue(value), style);
}

}  // namespace engine
