/*
 * Turns a path of names into scene objects. Each step searches the trees left by the step before,
 * starting from a nickname or from all the scene roots, and narrows its finds by activity, age and
 * rank. TheOneNamed insists on a single result.
 */
#include "tools/playtest/names.h"

#include "engine/scene/scenes.h"

namespace playtest {
namespace {

using Objects = std::vector<Handle<SceneObject>>;

/// "Cup", "Cup[2]" for the second oldest, or "Cup[-1]" for the newest.
struct NameStep {
  explicit NameStep(std::string_view text) : name(text) {
    const size_t bracket = text.rfind('[');
    if (bracket == std::string_view::npos || !text.ends_with(']')) return;
    // For "Cup[2]" the bracket is at 3 and the size is 6, so one character from 4 on is read.
    // Without a number there, the brackets stay part of the name.
    rank = ParseNumber<int>(text.substr(bracket + 1, text.size() - bracket - 2));
    if (rank) name = text.substr(0, bracket);
  }

  std::string_view name;
  std::optional<int> rank;
};

void Gather(SceneObject& object, std::string_view name, Objects& found) {
  // Stopping at a match keeps the finds from lying inside one another, so the next step meets no
  // object twice.
  if (object.Name() == name) return found.push_back(object);
  for (int i = 0; i < object.ChildCount(); ++i) Gather(object.Child(i), name, found);
}

void PreferActive(Objects& objects) {
  const auto is_inactive = [](const Handle<SceneObject>& object) { return !object->IsActiveInHierarchy(); };
  if (!std::ranges::all_of(objects, is_inactive)) std::erase_if(objects, is_inactive);
}

Objects Search(const Objects& trees, const NameStep& step) {
  Objects found;
  for (const Handle<SceneObject>& tree : trees) Gather(*tree, step.name, found);
  // Comes before the rank is applied, so "Cup[2]" counts only active cups if there are any.
  PreferActive(found);
  std::ranges::sort(found, {}, [](const Handle<SceneObject>& object) { return object.Id().serial; });
  if (!step.rank) return found;
  // With three found, 2 gives index 1 and -1 gives index 2. Ranks 0, 4 and -4 fall outside and
  // find nothing.
  const auto index = *step.rank > 0 ? *step.rank - 1 : std::ssize(found) + *step.rank;
  return index >= 0 && index < std::ssize(found) ? Objects{found[index]} : Objects();
}

Objects ChildrenOf(const Objects& parents) {
  Objects children;
  for (const Handle<SceneObject>& parent : parents)
    std::ranges::copy(parent->Children(), back_inserter(children));
  return children;
}

}  // namespace

Objects FindNamed(const Session& session, std::string_view name) {
  const std::vector<std::string_view> steps = Split(name, '/');
  // The whole first step is looked up, brackets included, and a nickname hides scene objects of
  // the same name.
  const auto nickname = session.nicknames.find(steps.front());
  Objects found = nickname == session.nicknames.end() ? Search(Scenes::AllRoots(), NameStep(steps.front()))
                                                      : Objects{nickname->second};
  // A nickname can outlive its object, and the steps below follow each handle.
  std::erase_if(found, std::logical_not());
  // Starting from the children lets "Cup/Cup" mean a cup inside a cup.
  for (const std::string_view step : std::span(steps).subspan(1))
    found = Search(ChildrenOf(found), NameStep(step));
  return found;
}

SceneObject& TheOneNamed(const Session& session, std::string_view name) {
  const Objects found = FindNamed(session, name);
  if (found.empty()) throw Failure("there is no \"{}\"", name);
  if (found.size() == 1) return *found.front();
  std::string list;
  // The numbers are ranks: adding one to the name picks that object.
  for (size_t i = 0; i < found.size(); ++i) list += fmt::format("\n  [{}] {}", i + 1, found[i]->Path());
  throw Failure("\"{}\" could be any of these:{}", name, list);
}

}  // namespace playtest
