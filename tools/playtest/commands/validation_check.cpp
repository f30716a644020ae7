#include "library/util/validation/validator.h"
#include "tools/playtest/command.h"

namespace playtest {
namespace {

/// Lets each component check its own authored data.
void RunCustomValidation(SceneObject& root) {
  for (const auto& error : library::ValidateAll(root)) LogError(error->AsString());
}

const Rows<ObjectCheck> kChecks{{"custom validation", RunCustomValidation}};

}  // namespace
}  // namespace playtest
