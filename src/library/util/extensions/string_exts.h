#pragma once

#include <vector>

#include "library/functional/sequences.h"
#include "library/util/general/encodings.h"

namespace library::StringExts {

inline bool IsNullOrEmpty(std::string_view text, bool trim_spaces = false) {
  return trim_spaces ? text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos : text.empty();
}

/// Reads Base64 that holds little-endian UTF-16. Throws `std::invalid_argument` if it is not Base64.
inline std::string ConvertFromURL(std::string_view encoded) {
  return Utf8::FromUtf16LittleEndian(Base64::Decode(encoded));
}

inline std::string mkString(const std::vector<std::string>& items, std::string_view separator) {
  return MkStr(items, separator);
}

/// The last `max_length` characters.
inline std::string TrimStringFromStart(std::string_view input, int max_length) {
  return std::string(input.substr(Utf8::OffsetOf(input, std::max(Utf8::Length(input) - max_length, 0))));
}

}  // namespace library::StringExts
