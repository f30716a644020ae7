#pragma once

#include <string>
#include <string_view>

namespace library {

namespace Utf8 {

/// The number of characters.
int Length(std::string_view text);
/// The byte at which character `index` starts, or the text's size if it is shorter. A negative index throws
/// `std::out_of_range`.
size_t OffsetOf(std::string_view text, int index);
/// Half a surrogate pair, or a byte left over, becomes the replacement character.
std::string FromUtf16LittleEndian(std::string_view bytes);

}  // namespace Utf8

namespace Base64 {

std::string Encode(std::string_view bytes);
/// Passes over white space. Throws `std::invalid_argument` for anything else that is not standard Base64.
std::string Decode(std::string_view text);

}  // namespace Base64
}  // namespace library
