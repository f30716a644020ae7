#pragma once

#include "engine/platform/locale.h"
#include "engine/scene/component.h"
#include "library/functional/option.h"
#include "library/util/validation.h"
#include "services/services.h"

namespace engine {
class Label;
}

namespace services {

class LocalizedString;

/// Something that follows the language.
class LocalizedBehaviour : public Component {
 public:
  DECLARE_TYPE(LocalizedBehaviour, Component);

  virtual void Translate() = 0;

 protected:
  /// The language last applied. Applying the same one again changes nothing.
  Option<DeviceLanguage> m_CurLanguage;
};

/// Translates the `Text` or `WorldText` beside it, whose authored text is the key.
class LocalizedText : public LocalizedBehaviour, public ICustomValidation {
 public:
  DECLARE_TYPE(LocalizedText, LocalizedBehaviour);

  /// Nothing while there is no language service.
  static Option<std::string> TranslateStatic(const std::string& key, DeviceLanguage& used);

  /// Without a language service, tries once more in the next frame.
  void Translate() override;
  /// Looks the key up afresh, as after a document has been added.
  void ReTranslate();
  void ReTranslateWithKey(std::string key);
  void ReTranslateWithKey(const LocalizedString& key);

  /// An error if no built-in file has a text for the key. One that is left for code to set is empty.
  CustomErrors Validate() const override;

  void OnCreate() override { ReTranslate(); }

 protected:
  virtual void Translate_Internal(const std::string& text);

 private:
  void Initialize();
  std::string GetKey() const;
  /// False without a language service.
  bool TryTranslate();

  bool _excludeFromValidation = false;
  // Fields, so that the clone of a translated text does not take the translation for its key.
  bool _isInitialized = false;
  std::string m_TextKey;
};

}  // namespace services
