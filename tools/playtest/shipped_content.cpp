/*
 * Lists the shipped scenes and templates as "folder/name" and builds the object that such a source
 * stands for.
 */
#include "tools/playtest/shipped_content.h"

#include "engine/data/resources.h"
#include "engine/scene/object_reader.h"
#include "engine/scene/stagehand.h"
#include "engine/scene/templates.h"

namespace playtest {

using namespace engine;

std::vector<std::string> ObjectSources() {
  std::vector<std::string> sources;
  // The type is spelled out because two bare literals could not be joined with + below.
  for (const std::string folder : {"scenes", "templates"}) {
    for (const std::string& name : Resources::ListDocuments(folder)) sources.push_back(folder + "/" + name);
  }
  return sources;
}

SceneObject& BuildAsleep(std::string_view source) {
  // "templates/Cup" gives "Cup"; without a slash, find's npos plus 1 wraps to 0 and the whole text
  // is the name.
  const std::string name(source.substr(source.find('/') + 1));
  if (!IsScene(source)) return Templates::Get(name);
  SceneObject& root = ReadObject(Resources::Document(source), name);
  Stagehand::Finish(root);
  return root;
}

}  // namespace playtest
