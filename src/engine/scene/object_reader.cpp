/*
 * Turns a description into a tree of objects and components. The first pass creates the parts and
 * notes for each component which node holds its fields; the second fills those fields, when
 * references can already reach every part. The tree grows backstage, and a failure in either pass
 * destroys it whole. Creating an object for use then takes three steps in order: read, place,
 * finish.
 */
#include "engine/scene/object_reader.h"

#include "engine/scene/references.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stagehand.h"
#include "engine/scene/variants.h"

namespace engine {
namespace {

/// Builds in two passes, so that a field can refer to anything in the document.
class ObjectReader {
 public:
  void Shape(SceneObject& object, const Node& description) {
    for (const Node& entry : description.Entries()) {
      IsComponentKey(entry.Key()) ? AddComponent(object, entry) : SetProperty(object, entry);
    }
  }

  void ReadAllFields() const {
    for (const auto& [component, fields] : unread_) {
      // Paths start from the component's own object, so the same text can mean different things in
      // different places.
      const PathResolver references(&component->Owner(), &keys_);
      ReadFields(component->Reflect(), *fields, {Strictness::Strict, &references});
    }
  }

 private:
  void AddComponent(SceneObject& object, const Node& entry) {
    std::unique_ptr<Described> created = CreateByName(NameInKey(entry.Key()), entry);
    // Checked while `created` still owns the part, so that failing here frees it.
    if (!dynamic_cast<Component*>(created.get()))
      entry.Fail(fmt::format("'{}' is not a component", entry.Key()));
    std::unique_ptr<Component> component(static_cast<Component*>(created.release()));
    // Both records take the raw pointer before ownership moves to the object.
    keys_[component.get()] = entry.Key();
    unread_.emplace_back(component.get(), &entry);
    Stagehand::Attach(object, std::move(component));
  }

  void AddChildren(SceneObject& object, const Node& children) {
    for (const Node& entry : children.Entries()) {
      SceneObject& child = Stagehand::AddChild(object, std::string(NameInKey(entry.Key())));
      // The object gets the name alone, but references may use the full key, so that is kept as
      // well.
      keys_[&child] = entry.Key();
      Shape(child, entry);
    }
  }

  void SetProperty(SceneObject& object, const Node& entry) {
    const std::string& key = entry.Key();
    if (key == "children") return AddChildren(object, entry);
    if (key == "name") return object.SetName(entry.Scalar());
    if (key == "tag") return object.SetTag(entry.Scalar());
    if (key == "layer") return Stagehand::SetLayer(object, ReadLayer(entry));
    if (key == "active") return object.SetActive(entry.As<bool>());
    if (key == "position") return object.SetLocalPosition(entry.As<Vec3>());
    if (key == "rotation") return object.SetLocalEuler(ReadAngles(entry));
    if (key == "scale") return object.SetLocalScale(ReadScale(entry));
    entry.Fail(fmt::format("an object has no '{}'", key));
  }

  // Points into the document, as the keys do, so the expanded description must outlive the reader.
  std::vector<std::pair<Component*, const Node*>> unread_;
  AuthoredKeys keys_;
};

}  // namespace

SceneObject& ReadObject(const Node& description, std::string name,
                        const std::function<void(SceneObject&)>& on_shaped) {
  const ExpansionScope load;
  const Node expanded = ExpandObject(description);
  SceneObject& root = Stagehand::Begin(std::move(name), nullptr, Scenes::Backstage());
  try {
    ObjectReader reader;
    // A "name" entry in the description replaces the name given to `Begin`.
    reader.Shape(root, expanded);
    if (on_shaped) on_shaped(root);
    reader.ReadAllFields();
  } catch (...) {
    // The root owns whatever was attached so far, so this takes down the half-built tree too.
    DestroyImmediate(root);
    throw;
  }
  return root;
}

Handle<SceneObject> CreateObject(const Node& description, Handle<SceneObject> parent) {
  SceneObject& object = ReadObject(description, "Object");
  // Placed before it is finished, so that its components wake under their final parent.
  Stagehand::Place(object, parent.Get());
  Stagehand::Finish(object);
  return object;
}

}  // namespace engine
