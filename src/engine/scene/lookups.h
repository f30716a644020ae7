#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "engine/base/quick_cast.h"

namespace engine {

class Component;
class SceneObject;

/// Whether a search looks at objects that are not active in the hierarchy. It always looks at the one it
/// starts from.
enum class Inactive { Skip, Include };

namespace detail {

enum class Reach { Self, Descendants, Ancestors };

struct ComponentSearch {
  bool (*accepts)(const Component&);
  Reach reach;
  Inactive inactive = Inactive::Skip;
};

Component* FindFirst(const SceneObject& start, const ComponentSearch& search);
void FindAll(const SceneObject& start, const ComponentSearch& search, std::vector<Component*>& found);
const SceneObject& SearchStart(const SceneObject& object);
const SceneObject& SearchStart(const Component& component);

template <class T, class C = Component>
bool IsA(const C& component) {
  if constexpr (std::derived_from<C, T>) {
    return true;
  } else {
    return QuickCast<const T>(&component) != nullptr;
  }
}

template <class T, class C>
std::vector<Handle<T>> HandlesOf(const std::vector<C*>& components) {
  std::vector<Handle<T>> handles;
  handles.reserve(components.size());
  for (C* component : components) handles.emplace_back(QuickCast<T>(component));
  return handles;
}

}  // namespace detail

/// Finds components by class, base class or interface, for scene objects and components alike. Searches take
/// the own object first, then go depth first through its descendants, or up through its ancestors.
template <class Derived>
class ComponentLookups {
 public:
  template <class T>
  Handle<T> GetComponent() const {
    return First<T>(detail::Reach::Self);
  }
  /// `GetComponent<T>()`, kept in `kept` for the next call while it lives. Components only ever join after
  /// the others, so no search could find another first meanwhile.
  template <class T>
  Handle<T> KeptComponent(Handle<T>& kept) const {
    if (!kept) kept = GetComponent<T>();
    return kept;
  }
  template <class T>
  Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return First<T>(detail::Reach::Descendants, inactive);
  }
  template <class T>
  Handle<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
    return First<T>(detail::Reach::Ancestors, inactive);
  }

  template <class T>
  std::vector<Handle<T>> GetComponents() const {
    return All<T>(detail::Reach::Self);
  }
  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return All<T>(detail::Reach::Descendants, inactive);
  }
  template <class T>
  std::vector<Handle<T>> GetComponentsInParent(Inactive inactive = Inactive::Skip) const {
    return All<T>(detail::Reach::Ancestors, inactive);
  }

 private:
  const SceneObject& LookupStart() const { return detail::SearchStart(static_cast<const Derived&>(*this)); }

  template <class T>
  Handle<T> First(detail::Reach reach, Inactive inactive = Inactive::Skip) const {
    auto* found = detail::FindFirst(LookupStart(), {detail::IsA<T>, reach, inactive});
    return Cast<T>(found);
  }

  template <class T>
  std::vector<Handle<T>> All(detail::Reach reach, Inactive inactive = Inactive::Skip) const {
    std::vector<Component*> found;
    detail::FindAll(LookupStart(), {detail::IsA<T>, reach, inactive}, found);
    return detail::HandlesOf<T>(found);
  }

  template <class T, class C>
  static T* Cast(C* component) {
    return QuickCast<T>(component);
  }
};

}  // namespace engine
