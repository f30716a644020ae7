#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/task.h"

namespace engine {

/// A named set of top-level objects that are loaded and unloaded together.
class Scene {
 public:
  Scene(std::string name, bool active) : name_(std::move(name)), active_(active) {}

  const std::string& Name() const { return name_; }
  /// A snapshot of the top-level objects.
  std::vector<Handle<SceneObject>> Roots() const;

  bool IsActive() const { return active_; }
  /// Puts the whole scene to sleep, as if it had one parent object, or wakes it.
  void SetActive(bool active);

  /// Makes `object` a top-level object of this scene.
  void Adopt(SceneObject& object);
  void DestroyAll();

 private:
  friend class SceneObject;

  std::string name_;
  bool active_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

enum class LoadMode {
  InPlace,  ///< Unloads the other scenes first.
  Beside,
};

namespace Scenes {

/// Loads content/scenes/<name> when the next frame begins. The task can be polled or awaited; if the scene is
/// faulty, it fails with the `ContentError` and the loaded scenes stay.
Task<> Load(std::string name, LoadMode mode);
/// Loads at once. Not for use from within a scene that this unloads.
Scene& LoadNow(std::string_view name, LoadMode mode);
/// Unloads when the next frame begins.
Task<> Unload(std::string name);

/// The loaded scene of that name, or null.
Scene* Find(std::string_view name);
/// The loaded scenes, oldest first.
std::vector<Scene*> Loaded();
/// Where new top-level objects go: the newest active scene.
Scene& Home();
/// Moves the top-level ancestor of `object` to where no load or unload reaches it.
void KeepAcrossLoads(SceneObject& object);
/// The scene that holds the templates. It is never active.
Scene& Backstage();

/// The top-level objects of the loaded scenes, then those kept across loads.
std::vector<Handle<SceneObject>> AllRoots();
/// The first active object whose path ends in `path`, such as "Lid" or "Bin/Lid".
Handle<SceneObject> FindObject(std::string_view path);

/// Every `T` of every scene.
template <class T>
std::vector<Handle<T>> FindComponents(Inactive inactive = Inactive::Skip) {
  std::vector<Component*> found;
  for (const Handle<SceneObject>& root : AllRoots()) {
    if (inactive == Inactive::Skip && !root->IsActiveInHierarchy()) continue;
    detail::FindAll(*root, {detail::IsA<T>, detail::Reach::Descendants, inactive}, found);
  }
  return detail::HandlesOf<T>(found);
}

template <class T>
Handle<T> FindComponent(Inactive inactive = Inactive::Skip) {
  const auto all = FindComponents<T>(inactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace Scenes
}  // namespace engine
