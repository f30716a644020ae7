/*
 * Runs the self-checks of all components under a root, inactive ones included, and collects what
 * they report. Check follows each value into the parts it provides, and rewraps every finding as
 * text with the owner's place.
 */
#include "library/util/validation/validator.h"

#include <set>

#include "library/util/validation/error_refs.h"

namespace library {
namespace {

/// Gathers the errors of each value once, however often it is provided.
class Validator {
 public:
  void Check(const Described& value, SceneObject& owner) {
    // Marked before its parts are visited, so values that provide each other do not recurse
    // forever. A shared part is reported under the first owner that reaches it.
    if (!seen_.insert(&value).second) return;
    const auto report = [&](std::string text) {
      const std::string path = owner.Path() + ":" + TypeName(typeid(value));
      errors.push_back(std::make_shared<CustomErrorWithRef>(
          std::move(text), std::make_shared<SceneObjectErrorRef>(owner, path)));
    };
    try {
      if (const auto* checks = dynamic_cast<const ICustomValidation*>(&value)) {
        for (const auto& error : checks->Validate()) report(error->AsString());
      }
      if (const auto* provider = dynamic_cast<const ICustomValidationObjectProvider*>(&value)) {
        for (const Described* part : provider->GiveObjectsToValidate()) {
          if (part) Check(*part, owner);
        }
      }
    } catch (...) {
      // Errors already reported stay, and the walk goes on. A part that throws is caught in its
      // own Check, so its siblings are still checked.
      report("The check failed: " + MessageOf(std::current_exception()));
    }
  }

  CustomErrors errors;

 private:
  std::set<const Described*> seen_;
};

}  // namespace

CustomErrors ValidateAll(const SceneObject& root) {
  Validator validator;
  for (const auto& component : root.GetComponentsInChildren<Component>(Inactive::Include)) {
    validator.Check(*component, component->Owner());
  }
  return std::move(validator.errors);
}

CustomErrors Require(bool holds, std::string error) {
  return holds ? CustomErrors() : CustomErrors{std::make_shared<CustomError>(std::move(error))};
}

}  // namespace library
