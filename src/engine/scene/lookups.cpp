/*
 * Walks the object tree for components that a predicate accepts. One recursive search serves both
 * lookups: it hands matches to a callback, and a true answer unwinds the whole walk. The single
 * lookup answers true at once and so stops at its first match, while the collecting one answers
 * false and sees them all.
 */
#include "engine/scene/lookups.h"

#include "engine/scene/component.h"

namespace engine::detail {
namespace {

/// Offers each match to `take` until that gives true.
template <class Take>
bool Search(const SceneObject& object, const ComponentSearch& search, const Take& take) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    if (search.accepts(object.ComponentAt(i)) && take(object.ComponentAt(i))) return true;
  }
  const auto counts = [&](const SceneObject& other) {
    return search.inactive == Inactive::Include || other.IsActiveInHierarchy();
  };
  if (search.reach == Reach::Descendants) {
    for (int i = 0; i < object.ChildCount(); ++i) {
      // A skipped child hides its whole subtree.
      if (counts(object.Child(i)) && Search(object.Child(i), search, take)) return true;
    }
  } else if (search.reach == Reach::Ancestors) {
    // A skipped ancestor is stepped over, not a barrier. The first one that counts continues the
    // climb by recursion, so this loop returns there.
    for (auto ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
      if (counts(*ancestor)) return Search(*ancestor, search, take);
    }
  }
  return false;
}

}  // namespace

Component* FindFirst(const SceneObject& start, const ComponentSearch& search) {
  Component* first = nullptr;
  Search(start, search, [&](Component& match) {
    first = &match;
    return true;
  });
  return first;
}

void FindAll(const SceneObject& start, const ComponentSearch& search, std::vector<Component*>& found) {
  Search(start, search, [&](Component& match) {
    found.push_back(&match);
    return false;
  });
}

const SceneObject& SearchStart(const SceneObject& object) {
  return object;
}
const SceneObject& SearchStart(const Component& component) {
  return component.Owner();
}

}  // namespace engine::detail
