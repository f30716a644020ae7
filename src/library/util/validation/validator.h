#pragma once

#include "engine/scene/component.h"
#include "library/functional/value_text.h"
#include "library/util/validation.h"

namespace library {

/// A component or record that has further described values checked along with it.
class ICustomValidationObjectProvider {
 public:
  virtual std::vector<const Described*> GiveObjectsToValidate() const = 0;

 protected:
  ~ICustomValidationObjectProvider() = default;
};

/// What the components within `root`, and the values that they provide, find wrong with themselves. Each
/// error names its object and class. A check that throws counts as an error.
CustomErrors ValidateAll(const SceneObject& root);

/// One error, unless `holds`.
CustomErrors Require(bool holds, std::string error);

/// The rule for a list that must have entries: `return NonEmptyAttribute().Check("m_Sounds", m_Sounds);`.
struct NonEmptyAttribute {
  bool allowNullObjects = false;

  CustomErrors Check(const std::string& field, const auto& list) const {
    if (std::empty(list)) return Require(false, field + " is empty.");
    const bool filled = std::ranges::none_of(list, [](const auto& entry) { return IsNull(entry); });
    return Require(filled || allowNullObjects, field + " has an empty entry.");
  }
};

/// The rule for a number that must not be zero.
struct NonZeroAttribute {
  CustomErrors Check(const std::string& field, double number) const {
    return Require(number != 0, field + " is zero.");
  }
};

}  // namespace library
