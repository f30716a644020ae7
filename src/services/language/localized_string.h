#pragma once

#include "engine/data/describe.h"
#include "library/util/validation.h"
#include "services/services.h"

namespace engine {
class Text;
}

namespace services {

/// A text key as an authored field.
class LocalizedString : public ICustomValidation {
 public:
  DECLARE_TYPE(LocalizedString);

  LocalizedString() = default;
  explicit LocalizedString(std::string key) : _localizedString(std::move(key)) {}
  virtual ~LocalizedString() = default;

  const std::string& unsafe_notTraslaatedString() const { return _localizedString; }

  /// Shows the translation followed by `append`. Without a language service it shows the key, and tries once
  /// more in the next frame.
  void Apply(Text& text, const std::string& append = "");

  /// An error if no built-in file has a text for the key.
  CustomErrors Validate() const override;

 private:
  std::string _localizedString;
  std::shared_ptr<bool> waitingTranslation;  ///< Whether the retry that shares it is still wanted.
};

}  // namespace services
