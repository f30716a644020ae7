#include "library/util/general/encodings.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace library {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char32_t kReplacement = 0xFFFD;

bool StartsCharacter(char byte) {
  return (byte & 0xC0) != 0x80;
}

void AppendUtf8(std::string& text, char32_t code) {
  constexpr char32_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
  text += static_cast<char>(kLeads[trailing] | code >> 6 * trailing);
  while (trailing-- > 0) text += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3F));
}

}  // namespace

int Utf8::Length(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

size_t Utf8::OffsetOf(std::string_view text, int index) {
  if (index < 0) throw std::out_of_range("A text has no negative length.");
  return std::ranges::find_if(text, [&](char byte) { return StartsCharacter(byte) && index-- == 0; }) -
         text.begin();
}

std::string Utf8::FromUtf16LittleEndian(std::string_view bytes) {
  const auto unit_at = [&](size_t at) -> char32_t {
    return at + 1 < bytes.size() ? uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8 : kReplacement;
  };
  std::string text;
  for (size_t at = 0; at < bytes.size(); at += 2) {
    const char32_t unit = unit_at(at), next = unit_at(at + 2);
    if ((unit & 0xFC00) == 0xD800 && (next & 0xFC00) == 0xDC00) {
      AppendUtf8(text, 0x10000 + ((unit & 0x3FF) << 10 | (next & 0x3FF)));
      at += 2;
    } else {
      AppendUtf8(text, (unit & 0xF800) == 0xD800 ? kReplacement : unit);
    }
  }
  return text;
}

std::string Base64::Encode(std::string_view bytes) {
  std::string text;
  uint32_t pending = 0;
  int bits = 0;
  for (const char byte : bytes) {
    pending = pending << 8 | uint8_t(byte);
    for (bits += 8; bits >= 6; bits -= 6) text += kBase64Digits[pending >> (bits - 6) & 63];
  }
  if (bits > 0) text += kBase64Digits[pending << (6 - bits) & 63];
  return text.append(-text.size() % 4, '=');
}

std::string Base64::Decode(std::string_view text) {
  const std::invalid_argument malformed("The text is not Base64.");
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (digits.size() % 4 != 0) throw malformed;
  for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

  std::string bytes;
  uint32_t pending = 0;
  int bits = 0;
  for (const char digit : digits) {
    const size_t value = kBase64Digits.find(digit);
    if (value == std::string_view::npos) throw malformed;
    pending = pending << 6 | static_cast<uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>(pending >> bits);
    }
  }
  return bytes;
}

}  // namespace library
