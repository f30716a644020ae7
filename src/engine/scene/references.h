#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/scene/component.h"

namespace engine {

/// The keys, "#..." included, under which the objects and components of a document were written.
using AuthoredKeys = std::unordered_map<const Object*, std::string_view>;

/// Resolves references as seen from one object: ".", "..", "Lid/Knob", "Lid:TweenScale" and "@things/apple".
class PathResolver final : public ReferenceResolver {
 public:
  PathResolver(SceneObject* origin, const AuthoredKeys* keys) : origin_(origin), keys_(keys) {}

  Object& Resolve(const Node& reference, const ObjectFilter& accepts, std::string_view wanted) const override;

 private:
  SceneObject* Follow(std::string_view path) const;
  SceneObject* Nearest(std::string_view name) const;
  SceneObject* ChildCalled(const SceneObject& parent, std::string_view name) const;
  bool IsCalled(const SceneObject& object, std::string_view name) const;
  bool IsCalled(const Component& component, std::string_view name) const;
  bool HasKey(const Object& object, std::string_view key) const;

  SceneObject* origin_;
  const AuthoredKeys* keys_;
};

}  // namespace engine
