#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The languages that the app can tell apart. A device in any other has `Other`; `Unknown` is for "none yet".
enum class DeviceLanguage {
  English,
  Arabic,
  French,
  German,
  Italian,
  Portuguese,
  Russian,
  Spanish,
  Lithuanian,
  Danish,
  Norwegian,
  Swedish,
  Turkish,
  Indonesian,
  Other,
  Unknown,
};

namespace Locale {

/// The language of the user's desktop, unless `SetLanguage` has named another.
DeviceLanguage Language();
void SetLanguage(DeviceLanguage language);

/// Whether its script runs from right to left, so that the screens are mirrored for it.
bool ReadsRightToLeft(DeviceLanguage language);

/// Reads a name, "French", or a locale, "fr" or "fr_CA.UTF-8".
std::optional<DeviceLanguage> ParseLanguage(std::string_view text);

}  // namespace Locale
}  // namespace engine
