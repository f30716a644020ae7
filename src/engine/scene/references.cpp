/*
 * Finds the object or component that a textual reference means. The text is split at its first
 * colon into a path and an optional class or key; the path leads to an object, and the filter then
 * decides whether that object or one of its components fits. Paths walk from the origin, except
 * that "@" asks the templates.
 */
#include "engine/scene/references.h"

#include "engine/scene/templates.h"

namespace engine {

Object& PathResolver::Resolve(const Node& reference, const ObjectFilter& accepts,
                              std::string_view wanted) const {
  const std::string_view text = reference.Scalar();
  // "Lid:TweenScale" has its colon at 3, which gives the path "Lid" and the class "TweenScale".
  // Without a colon the path is the whole text.
  const size_t colon = text.find(':');
  const std::string_view path = text.substr(0, colon);
  SceneObject* object = Follow(path);
  if (!object)
    reference.Fail(fmt::format("there is no {} '{}'", path.starts_with('@') ? "template" : "object", path));

  const bool any_class = colon == std::string_view::npos;
  // Without a class the object itself goes first, then its components in order. With one, the
  // object is never the answer.
  if (any_class && accepts(*object)) return *object;
  for (int i = 0; i < object->ComponentCount(); ++i) {
    Component& component = object->ComponentAt(i);
    if (accepts(component) && (any_class || IsCalled(component, text.substr(colon + 1)))) return component;
  }
  reference.Fail(fmt::format("'{}' has no {}", text, wanted));
}

SceneObject* PathResolver::Follow(std::string_view path) const {
  if (path.starts_with('@')) return Templates::Find(path.substr(1)).Get();
  SceneObject* object = origin_;
  bool first = true;
  for (const std::string_view step : Split(path, '/')) {
    if (!object) break;
    if (step == "..") {
      object = object->Parent().Get();
    } else if (step != ".") {
      // Only a leading name is searched for far and wide. In "Lid/Knob" the nearest "Lid" is taken
      // and "Knob" must be its direct child; in "./Lid" the "." has used up the first step, so
      // "Lid" must be a direct child of the origin.
      object = first ? Nearest(step) : ChildCalled(*object, step);
    }
    first = false;
  }
  return object;
}

// Breadth first through the descendants, then through those of each ancestor in turn.
SceneObject* PathResolver::Nearest(std::string_view name) const {
  // The subtree that the previous round covered, left out of the queue when its parent is
  // searched.
  const SceneObject* searched = nullptr;
  for (SceneObject* top = origin_; top; searched = top, top = top->Parent().Get()) {
    std::vector<const SceneObject*> queue{top};
    for (size_t next = 0; next < queue.size(); ++next) {
      const SceneObject& parent = *queue[next];
      if (SceneObject* child = ChildCalled(parent, name)) return child;
      for (int i = 0; i < parent.ChildCount(); ++i) {
        if (&parent.Child(i) != searched) queue.push_back(&parent.Child(i));
      }
    }
    // Tested after its descendants, so a child that shares the name of its ancestor wins.
    if (IsCalled(*top, name)) return top;
  }
  return nullptr;
}

SceneObject* PathResolver::ChildCalled(const SceneObject& parent, std::string_view name) const {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    if (IsCalled(parent.Child(i), name)) return &parent.Child(i);
  }
  return nullptr;
}

bool PathResolver::IsCalled(const SceneObject& object, std::string_view name) const {
  // A "#" asks for the key as written in the document, which stays valid when a "name" entry
  // renames the object.
  return name.find('#') == std::string_view::npos ? object.Name() == name : HasKey(object, name);
}

bool PathResolver::IsCalled(const Component& component, std::string_view name) const {
  // The name of a base class matches too.
  for (const TypeInfo* type = component.Reflect().type; type; type = type->base) {
    if (type == FindType(name)) return true;
  }
  return HasKey(component, name);
}

bool PathResolver::HasKey(const Object& object, std::string_view key) const {
  // Without keys, as when `keys_` is null, no "#" reference matches.
  return keys_ && keys_->contains(&object) && keys_->at(&object) == key;
}

}  // namespace engine
