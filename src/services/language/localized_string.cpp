/*
 * Puts a translated text into a `Text`, trying once more on the next frame if the key is not found
 * at first, and can check that a key exists at all.
 */
#include "services/language/localized_string.h"

#include "engine/gui/text.h"
#include "library/async/async.h"
#include "library/functional/log.h"
#include "services/language/language_manager.h"
#include "services/language/localized_text.h"

namespace services {
namespace {

/// False if all it can show is the key.
bool ShowTranslation(Text& text, const std::string& key, const std::string& append) {
  DeviceLanguage used{};
  const Option<std::string> translation = LocalizedText::TranslateStatic(key, used);
  text.SetText(translation.GetOrElse(key) + append);
  return translation.isSome();
}

}  // namespace

DEFINE_TYPE(LocalizedString) {
  FIELD(_localizedString);
}

void LocalizedString::Apply(Text& text, const std::string& append) {
  // Cancels a retry still pending from an earlier call, which could otherwise overwrite this text
  // with an older suffix.
  if (waitingTranslation) *waitingTranslation = false;
  if (ShowTranslation(text, _localizedString, append)) return;

  waitingTranslation = std::make_shared<bool>(true);
  // The retry holds copies and a handle, not `this`, so it does not depend on this object still
  // existing. Until then the bare key is on show.
  ASync::NextFrame([wanted = waitingTranslation, text = Handle(&text), key = _localizedString, append] {
    if (*wanted && text && !ShowTranslation(*text, key, append)) {
      Log::Error("Translation for key `" + key + "` couldn't be set");
    }
  });
}

CustomErrors LocalizedString::Validate() const {
  // Uses a table of its own, so no running manager is needed. A single supported language with the
  // key is enough to pass.
  LanguageManager::Table table;
  LanguageManager::LoadLanguageStatic(table);
  for (const DeviceLanguage language : LanguageManager::supportedLanguages) {
    if (LanguageManager::Find(table, language, _localizedString)) return {};
  }
  return {std::make_shared<CustomError>("Translation for key `" + _localizedString + "` not found")};
}

}  // namespace services
