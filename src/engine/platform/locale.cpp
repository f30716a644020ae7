/*
 * Takes the user's language from the environment and keeps it app-wide. Language and SetLanguage
 * both work on Chosen, whose initialiser asks DesktopLanguage when it is made; later changes to
 * the environment are not noticed, and SetLanguage replaces the stored value.
 */
#include "engine/platform/locale.h"

#include <cstdlib>

#include "engine/base/app_wide.h"
#include "engine/base/traits.h"

namespace engine::Locale {
namespace {

using enum DeviceLanguage;

constexpr std::pair<std::string_view, DeviceLanguage> kCodes[] = {
    {"en", English},    {"C", English},  {"POSIX", English}, {"ar", Arabic},    {"fr", French},
    {"de", German},     {"it", Italian}, {"pt", Portuguese}, {"ru", Russian},   {"es", Spanish},
    {"lt", Lithuanian}, {"da", Danish},  {"no", Norwegian},  {"nb", Norwegian}, {"nn", Norwegian},
    {"sv", Swedish},    {"tr", Turkish}, {"id", Indonesian},
};

DeviceLanguage DesktopLanguage() {
  // The order in which every translated program on the desktop asks.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable that is not empty decides, even when its language is not in the table:
    // LANGUAGE="ja" gives Other, whatever LANG says.
    if (value && *value) return ParseLanguage(value).value_or(Other);
  }
  return English;
}

struct Chosen {
  DeviceLanguage language = DesktopLanguage();
};

}  // namespace

DeviceLanguage Language() {
  return AppWide<Chosen>().language;
}

bool ReadsRightToLeft(DeviceLanguage language) {
  return language == Arabic;
}

void SetLanguage(DeviceLanguage language) {
  AppWide<Chosen>().language = language;
}

std::optional<DeviceLanguage> ParseLanguage(std::string_view text) {
  // "de_AT:en" is cut to "de"; a text without a separator stays whole, since npos takes
  // everything.
  const std::string_view wanted = text.substr(0, text.find_first_of("_-.@:"));
  for (const auto& [code, language] : kCodes) {
    if (code == wanted) return language;
  }
  return ParseEnum<DeviceLanguage>(text);
}

}  // namespace engine::Locale
