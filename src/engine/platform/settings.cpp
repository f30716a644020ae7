/*
 * Holds one tree of settings app-wide: the shipped document first, with each override merged over
 * the result so far, so that later ones build on earlier ones. Without a shipped document the tree
 * starts as a default Node.
 */
#include "engine/platform/settings.h"

#include "engine/base/app_wide.h"
#include "engine/data/resources.h"
#include "engine/data/yaml.h"
#include "engine/platform/files.h"

namespace engine::Settings {
namespace {

struct Current {
  Current() {
    if (const Node* shipped = Resources::FindDocument("config/settings")) root = *shipped;
  }

  Node root;
};

}  // namespace

const Node* Find(std::string_view name) {
  const Node* node = &AppWide<Current>().root;
  for (const std::string_view key : Split(name, '.')) {
    // A missing key leaves the pointer null for the rest of the path.
    if (node) node = node->Find(key);
  }
  return node;
}

void Override(const Node& overrides) {
  if (overrides.Entries().empty()) return;
  Node& root = AppWide<Current>().root;
  root = Merged(root, overrides);
}

void Override(std::string_view yaml) {
  Override(ParseYaml(yaml, "overrides"));
}

void OverrideFromFile(const std::filesystem::path& file) {
  Override(ParseYaml(Files::Read(file), file.string()));
}

}  // namespace engine::Settings
