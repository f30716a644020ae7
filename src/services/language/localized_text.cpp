/*
 * Replaces a label's authored text, which doubles as the key, with its translation. The
 * ReTranslate calls and Translate all end in TryTranslate, which asks the language service and
 * writes the label only if the language differs from m_CurLanguage. The key has to be saved before
 * the first write, so Translate begins with Initialize.
 */
#include "services/language/localized_text.h"

#include "engine/text/label.h"
#include "library/async/async.h"
#include "services/language/language_manager.h"
#include "services/language/localized_string.h"

namespace services {

DEFINE_TYPE(LocalizedBehaviour) {}

DEFINE_TYPE(LocalizedText) {
  FIELD(_excludeFromValidation);
  FIELD(_isInitialized);
  FIELD(m_TextKey);
  OPERATION(ReTranslate);
}

Option<std::string> LocalizedText::TranslateStatic(const std::string& key, DeviceLanguage& used) {
  const Handle<LanguageManager> manager = LanguageManager::Instance();
  return manager ? Some(manager->GetTextValue(key, used)) : None;
}

void LocalizedText::Initialize() {
  if (!std::exchange(_isInitialized, true)) m_TextKey = GetKey();
}

std::string LocalizedText::GetKey() const {
  const Handle<Label> label = GetComponent<Label>();
  return label ? label->GetText() : "";
}

CustomErrors LocalizedText::Validate() const {
  // Until Initialize has run, the key is still to be found in the label itself.
  const std::string key = _isInitialized ? m_TextKey : GetKey();
  return _excludeFromValidation || key.empty() ? CustomErrors() : LocalizedString(key).Validate();
}

void LocalizedText::ReTranslate() {
  m_CurLanguage = None;
  Translate();
}

void LocalizedText::ReTranslateWithKey(std::string key) {
  // Sets the flag before the key is stored. Otherwise the Initialize inside Translate would
  // overwrite the given key with the label's text.
  Initialize();
  m_TextKey = std::move(key);
  ReTranslate();
}

void LocalizedText::ReTranslateWithKey(const LocalizedString& key) {
  ReTranslateWithKey(key.unsafe_notTraslaatedString());
}

void LocalizedText::Translate() {
  // A change of language also reaches a text that has never been active.
  Initialize();
  if (TryTranslate()) return;
  ASync::NextFrame([self = Handle(this)] {
    // The component may be gone by the next frame, so the handle is tested first.
    if (self) self->TryTranslate();
  });
}

bool LocalizedText::TryTranslate() {
  DeviceLanguage used{};
  const Option<std::string> text = TranslateStatic(m_TextKey, used);
  if (text && m_CurLanguage != Some(used)) {
    Translate_Internal(*text);
    m_CurLanguage = Some(used);
  }
  return text.isSome();
}

void LocalizedText::Translate_Internal(const std::string& text) {
  if (const Handle<Label> label = GetComponent<Label>()) label->SetText(text);
}

}  // namespace services
