/*
 * Loads the content piece by piece and gathers the errors logged on the way, so that one run
 * reports many faults. `Check` goes through the documents by folder, then the JSON files, then the
 * scenes and templates, and throws at the end if any error was heard. Other sources add their own
 * checks through the `DocumentCheck` and `ObjectCheck` tables.
 */
#include <set>

#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "engine/engine.h"
#include "engine/physics/layer_rules.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "tools/playtest/command.h"
#include "tools/playtest/shipped_content.h"

namespace playtest {
namespace {

void CheckObjects(const std::string& source) {
  // Built once and shared by the checks: what one of them changes in it, the next one sees.
  SceneObject& root = BuildAsleep(source);
  for (const auto& [name, check] : Table<ObjectCheck>()) Guarded([&, check = check] { check(root); });
}

void CheckJson(const std::string& file) {
  try {
    ParseJson(Resources::ReadFile(file).value_or(""));
  } catch (const ContentError& error) {
    LogError(fmt::format("{} is not JSON: {}", file, error.what()));
  }
}

void Check(Words& arguments) {
  arguments.RequireEnd();
  // A fault in a template shows again wherever that is placed: each is told once.
  std::set<std::string, std::less<>> faults;
  // The listener reads this by reference when a line is logged, so it must be set before each
  // piece is loaded, or the fault is blamed on the piece before.
  std::string source = "config/physics";
  const LogListener listener([&](Severity severity, std::string_view line) {
    // `emplace` reports false for a line already in the set: the same message from three scenes is
    // printed once, under the first, and counts as one.
    if (severity >= Severity::Error && faults.emplace(line).second)
      fmt::print(stderr, "{}: {}\n", source, line);
  });

  Engine::SetPlaying(false);
  Guarded(AppWide<LayerRules>);
  for (const auto& [folder, check] : Table<DocumentCheck>()) {
    for (const std::string& name : Resources::ListDocuments(folder)) {
      source = folder + "/" + name;
      Guarded([&, check = check] { check(name); });
    }
  }
  for (const std::string& file : Resources::ListFiles(".")) {
    if (file.ends_with(".json")) Guarded([&] { CheckJson(source = file); });
  }
  for (const std::string& objects : ObjectSources()) Guarded([&] { CheckObjects(source = objects); });
  if (!faults.empty()) throw Failure("faults in the content: {}", faults.size());
}

const Rows<Command> kCommands{{"check", Check}};

// Each row's name is the folder whose documents are listed. The loaded results are dropped, as
// loading is itself the test.
const Rows<DocumentCheck> kDocumentChecks{
    {"config", [](std::string_view name) { Resources::Document(fmt::format("config/{}", name)); }},
    {"targets", [](std::string_view name) { Sprite::Load(fmt::format("targets/{}", name)); }},
    {"materials", [](std::string_view name) { Material::Load(name); }},
};

}  // namespace
}  // namespace playtest
