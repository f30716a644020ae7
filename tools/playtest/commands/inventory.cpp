/*
 * Prints one JSON line for each object of every source that ObjectSources gives, a parent ahead of
 * its children. Inventory turns playing off, builds each source asleep and hands its top objects
 * to a Lister, which recurses and passes the path and the floor number down. The root of a scene
 * is left out and its children are the top objects, whereas a template is listed from its root.
 */
#include "engine/data/json.h"
#include "engine/engine.h"
#include "tools/playtest/command.h"
#include "tools/playtest/shipped_content.h"

namespace playtest {
namespace {

std::vector<std::string> ComponentNames(const SceneObject& object) {
  std::vector<std::string> names;
  for (const auto& component : object.GetComponents<Component>())
    names.push_back(component->Reflect().type->Name());
  return names;
}

/// Prints a line for each object of one scene or template. A scene's floors are numbered in the order in
/// which they stand in it.
class Lister {
 public:
  explicit Lister(std::string source) : source_(std::move(source)) {}

  void List(const SceneObject& object, const std::string& path, std::optional<int> floor) {
    const std::vector<std::string> components = ComponentNames(object);
    // `floor` is this call's own copy, so a number taken here reaches the object and all below it
    // but not its siblings.
    if (IsScene(source_) && std::ranges::count(components, "Floor") > 0) floor = floors_++;
    Node line = Node::Map();
    line.Set("source", WriteValue(source_));
    line.Set("floor", WriteValue(floor));
    line.Set("path", WriteValue(path));
    line.Set("components", WriteValue(components));
    fmt::print("{}\n", WriteJson(line));
    for (const auto& child : object.Children()) List(*child, path + "/" + child->Name(), floor);
  }

 private:
  std::string source_;
  int floors_ = 0;
};

void Inventory(Words& arguments) {
  arguments.RequireEnd();
  Engine::SetPlaying(false);
  for (const std::string& source : ObjectSources()) {
    SceneObject& root = BuildAsleep(source);
    // Floor numbers start at 0 again in each source because each gets its own Lister.
    Lister lister(source);
    for (const auto& top : IsScene(source) ? root.Children() : std::vector{Handle(root)}) {
      lister.List(*top, top->Name(), std::nullopt);
    }
  }
}

const Rows<Command> kCommands{{"inventory", Inventory}};

}  // namespace
}  // namespace playtest
