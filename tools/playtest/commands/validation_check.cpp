#include "library/util/validation.h"
#include "tools/playtest/command.h"

namespace playtest {
namespace {

/// Lets each component check its own authored data.
void RunCustomValidation(SceneObject& root) {
  for (const auto& component : root.GetComponentsInChildren<library::ICustomValidation>(Inactive::Include)) {
    for (const auto& error : component->Validate()) {
      LogError(fmt::format("{}: {}", component.As<Component>()->Owner().Path(), error->AsString()));
    }
  }
}

const Rows<ObjectCheck> kChecks{{"custom validation", RunCustomValidation}};

}  // namespace
}  // namespace playtest
