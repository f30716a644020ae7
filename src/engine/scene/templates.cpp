/*
 * Builds templates on first request and remembers them by name as handles in an app-wide map, so
 * one that is gone is built again.
 */
#include "engine/scene/templates.h"

#include <map>

#include "engine/scene/object_reader.h"
#include "engine/scene/stagehand.h"
#include "engine/scene/variants.h"

namespace engine::Templates {
namespace {

struct Built {
  std::map<std::string, Handle<SceneObject>, std::less<>> by_name;
};

}  // namespace

Handle<SceneObject> Find(std::string_view name) {
  // The reference stays good while nested calls add other names, as a `std::map` does not move its
  // entries.
  Handle<SceneObject>& built = AppWide<Built>().by_name[std::string(name)];
  if (built) return built;
  // Keeps `description` in the cache until the object has been read from it.
  const ExpansionScope load;
  const Node* description = FindExpandedTemplate(name);
  if (!description) return nullptr;
  // Known before its fields are read, since those may refer back to it.
  ReadObject(*description, description->At("name").Scalar(), [&built](SceneObject& root) { built = root; });
  Stagehand::Finish(*built);
  return built;
}

Handle<SceneObject> MakeOnce(std::string_view name, Handle<SceneObject> parent) {
  const auto& by_name = AppWide<Built>().by_name;
  // `Find` leaves an empty handle behind for a name that it could not build.
  if (const auto built = by_name.find(name); built != by_name.end() && built->second) {
    return Instantiate(*built->second, parent);
  }
  const ExpansionScope load;
  const Node* description = FindExpandedTemplate(name);
  return description ? CreateObject(*description, parent) : nullptr;
}

SceneObject& Get(std::string_view name) {
  const Handle<SceneObject> found = Find(name);
  if (!found) throw ContentError(fmt::format("unknown template '{}'", name));
  return *found;
}

}  // namespace engine::Templates
