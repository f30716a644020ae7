#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "library/library.h"

namespace library {

/// The callback of a traversal over components of class `T`.
template <class T>
struct ComponentRunnerDelegate {
  using Run = std::function<void(T&)>;
};
using ComponentRunnerDelegate2 = ComponentRunnerDelegate<Component>;

/// Each traversal gathers its components first, so a callback may start another or change the scene. A
/// component that is destroyed before its turn is passed over.
namespace Misc {

template <class T>
using Visitor = typename ComponentRunnerDelegate<T>::Run;

/// The top-level objects of the loaded scenes, in scene order.
std::vector<Handle<SceneObject>> LoadedRoots();

template <class T>
void RunEach(const std::vector<Handle<T>>& components, const Visitor<T>& f) {
  for (const Handle<T>& component : components) {
    if (component) f(*component);
  }
}

/// Visits the components of the object of `component`.
template <class T>
void Run(Handle<Component> component, const Visitor<T>& f) {
  if (f && component) RunEach(component->GetComponents<T>(), f);
}
/// The same for a class that is known only at run time.
void Run(Handle<Component> component, const ComponentRunnerDelegate2::Run& f, const TypeInfo& type);

/// Visits the object, then its descendants depth first.
template <class T>
void RunChilds(Handle<Component> component, const Visitor<T>& f, Inactive inactive = Inactive::Skip) {
  if (f && component) RunEach(component->GetComponentsInChildren<T>(inactive), f);
}

/// Visits every loaded scene.
template <class T>
void RunAll(const Visitor<T>& f, Inactive inactive = Inactive::Skip) {
  for (const Handle<SceneObject>& root : LoadedRoots()) {
    if (root && (inactive == Inactive::Include || root->IsActiveInHierarchy())) {
      RunEach(root->GetComponentsInChildren<T>(inactive), f);
    }
  }
}

/// The `T`s at and below `root`, less the sub-trees of descendants that carry an `Exception`.
template <class T, class Exception>
std::vector<Handle<T>> FindComponentsWithTreeException(const SceneObject& root, Inactive inactive) {
  std::vector<Handle<T>> found = root.GetComponents<T>();
  for (const Handle<SceneObject>& child : root.Children()) {
    if (inactive == Inactive::Skip && !child->IsActiveInHierarchy()) continue;
    if (child->GetComponent<Exception>()) continue;
    const auto below = FindComponentsWithTreeException<T, Exception>(*child, inactive);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

/// Visits the object's own scope, active or not: each descendant with a `Scope` opens another.
template <class T, class Scope>
void RunChildsObjectScope(Handle<Component> component, const Visitor<T>& f) {
  if (f && component) {
    RunEach(FindComponentsWithTreeException<T, Scope>(component->Owner(), Inactive::Include), f);
  }
}

/// Visits the object, then the object once more with its ancestors.
template <class T>
void RunParent(Handle<Component> component, const Visitor<T>& f, Inactive inactive = Inactive::Skip) {
  Run<T>(component, f);
  if (f && component) RunEach(component->GetComponentsInParent<T>(inactive), f);
}

template <class T>
Handle<T> GetParentObject(const SceneObject& object, Inactive inactive = Inactive::Skip) {
  return object.GetComponentInParent<T>(inactive);
}

/// The described fields of `object` that are exactly a `T`.
template <class T>
std::vector<BoundField> GetClassFields(const auto& object) {
  std::vector<BoundField> fields = FieldsOf(object.Reflect());
  std::erase_if(fields, [](const BoundField& field) { return !field.As<T>(); });
  return fields;
}

/// The first of them; false if there is none.
template <class T>
BoundField GetClassField(const auto& object) {
  const std::vector<BoundField> fields = GetClassFields<T>(object);
  return fields.empty() ? BoundField() : fields.front();
}

template <class T>
void RunClassFields(auto& object, const Visitor<T>& f) {
  if (!f) return;
  for (const BoundField& field : GetClassFields<T>(object)) f(*field.As<T>());
}

}  // namespace Misc
}  // namespace library
