/*
 * Turns the places of authored-data errors into text and puts prefixes on errors. A scene place
 * copies its names when made, while the places that hold handles look up their text when it is
 * asked for.
 */
#include "library/util/validation/error_refs.h"

#include "engine/scene/scenes.h"

namespace library {

// Initialized with this file's other statics, so static initializers elsewhere must not rely on
// it.
const ErrorRefPtr FieldBelowRef::_ = std::make_shared<FieldBelowRef>();

std::string CustomErrorWithRef::AsString() const {
  return "Error in " + place_->AsString() + ": " + error.AsString();
}

SceneErrorRef::SceneErrorRef(const Scene& scene, const SceneObject& go, std::string path)
    : scenePath(scene.Name()), sceneObjectName(go.Name()), path(std::move(path)) {}

std::string SceneErrorRef::AsString() const {
  return fmt::format("[ScenePath={}, ObjetName={}, path={}]", scenePath, sceneObjectName, path);
}

std::string TemplateErrorRef::AsString() const {
  return fmt::format("[Template={}, ObjectName={}, path={}]", TextOf(template_), TextOf(go), path);
}

std::string DataAssetErrorRef::AsString() const {
  return fmt::format("[DataAsset={}, path={}]", TextOf(dataAsset), path);
}

std::string ObjectErrorRef::AsString() const {
  return fmt::format("[ObjectName={}, path={}]", TextOf(o), path);
}

// Builds a new error and leaves the given one as it was. A null error matches neither cast and
// ends in the throw.
std::shared_ptr<const ICustomError> ValidatorExts::Prefix(const std::shared_ptr<const ICustomError>& error,
                                                          const std::string& prefix) {
  const std::string lead = "[" + prefix + "] ";
  if (const auto* plain = dynamic_cast<const CustomError*>(error.get())) {
    return std::make_shared<CustomError>(lead + plain->error);
  }
  if (const auto* placed = dynamic_cast<const CustomErrorWithRef*>(error.get())) {
    // The prefix joins the inner text and the place is kept, giving "Error in field below: [Door]
    // go is not set."
    return std::make_shared<CustomErrorWithRef>(lead + placed->error.error, placed->errorRef());
  }
  throw std::invalid_argument("Cannot prefix this kind of error: " + (error ? error->AsString() : "null"));
}

// One error of an unsupported kind throws away the whole result.
CustomErrors ValidatorExts::Prefix(CustomErrors errors, const std::string& prefix) {
  for (auto& error : errors) error = Prefix(error, prefix);
  return errors;
}

}  // namespace library
