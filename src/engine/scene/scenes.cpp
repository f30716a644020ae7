/*
 * Keeps the loaded scenes in one app-wide `World`, beside a lasting scene and a backstage one. A
 * load reads the whole content as one tree, moves that tree's children into a new inactive scene
 * and then wakes the scene as a whole. An unload runs the other way: the scene is put to sleep,
 * its roots are destroyed, and the scene itself is dropped. The two tasks wait for the next frame
 * to start and then take this same path.
 */
#include "engine/scene/scenes.h"

#include "engine/data/resources.h"
#include "engine/scene/object_reader.h"
#include "engine/scene/stagehand.h"
#include "engine/scene/variants.h"

namespace engine {

std::vector<Handle<SceneObject>> Scene::Roots() const {
  std::vector<Handle<SceneObject>> roots;
  roots.reserve(roots_.size());
  for (const auto& root : roots_) roots.emplace_back(*root);
  return roots;
}

void Scene::SetActive(bool active) {
  active_ = active;
  std::vector<Handle<Component>> affected;
  for (const auto& root : roots_) root->SpreadActivity(affected);
  SceneObject::RefreshAll(affected);
}

void Scene::Adopt(SceneObject& object) {
  object.SetParent(nullptr);
  object.MoveTo(nullptr, this);
  object.RefreshActivity();
}

void Scene::DestroyAll() {
  // Sleep comes first, for the scene as a whole. The loop then takes whichever root is in front,
  // as destroying one may change `roots_`.
  SetActive(false);
  while (!roots_.empty()) DestroyImmediate(*roots_.front());
}

namespace Scenes {
namespace {

/// Owns every scene, and through them every object.
struct World {
  void Unload(Scene& scene) {
    scene.DestroyAll();
    // Compared by address, because two loaded scenes may share a name. `scene` dangles from here
    // on.
    std::erase_if(loaded, [&](const auto& other) { return other.get() == &scene; });
  }

  void ShutDown() {
    while (!loaded.empty()) Unload(*loaded.back());
    lasting.DestroyAll();
    backstage.DestroyAll();
    // Destroying only queues the objects, so their memory is released here.
    AppWide<Stagehand>().Sweep();
  }

  std::vector<std::unique_ptr<Scene>> loaded;
  Scene lasting{"Lasting", true};
  Scene backstage{"Backstage", false};
};

// The path may start at any depth: with "Bin/Lid", an object named "Bin" looks below itself for
// "Lid", and failing that each child is tried with the whole path. A sleeping object ends the
// search of its branch.
Handle<SceneObject> FindActive(SceneObject& object, std::string_view path) {
  if (!object.IsActiveInHierarchy()) return nullptr;
  const size_t slash = path.find('/');
  if (object.Name() == path.substr(0, slash)) {
    const Handle<SceneObject> match =
        slash == std::string_view::npos ? object : object.Find(path.substr(slash + 1));
    if (match && match->IsActiveInHierarchy()) return match;
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (const auto match = FindActive(object.Child(i), path)) return match;
  }
  return nullptr;
}

}  // namespace

Task<> Load(std::string name, LoadMode mode) {
  co_await NextFrameStart();
  LoadNow(name, mode);
}

Scene& LoadNow(std::string_view name, LoadMode mode) {
  // What its objects build as they wake shares the expansions.
  const ExpansionScope load;
  // Read before anything is unloaded, so an error thrown here leaves the old scenes in place.
  SceneObject& contents = ReadObject(Resources::Document(fmt::format("scenes/{}", name)), std::string(name));
  Stagehand::Finish(contents);

  World& world = AppWide<World>();
  while (mode == LoadMode::InPlace && !world.loaded.empty()) world.Unload(*world.loaded.back());
  // Inactive at first, so the objects adopted one by one wait for `SetActive` below.
  Scene& scene = *world.loaded.emplace_back(std::make_unique<Scene>(std::string(name), false));
  for (const Handle<SceneObject>& root : contents.Children()) scene.Adopt(*root);
  DestroyImmediate(contents);
  scene.SetActive(true);
  return scene;
}

Task<> Unload(std::string name) {
  co_await NextFrameStart();
  if (Scene* scene = Find(name)) AppWide<World>().Unload(*scene);
}

Scene* Find(std::string_view name) {
  for (const auto& scene : AppWide<World>().loaded) {
    if (scene->Name() == name) return scene.get();
  }
  return nullptr;
}

std::vector<Scene*> Loaded() {
  std::vector<Scene*> scenes;
  for (const auto& scene : AppWide<World>().loaded) scenes.push_back(scene.get());
  return scenes;
}

Scene& Home() {
  World& world = AppWide<World>();
  const auto newest = std::find_if(world.loaded.rbegin(), world.loaded.rend(), std::mem_fn(&Scene::IsActive));
  // With no active scene, as in the middle of an in-place load, new objects land among the lasting
  // ones.
  return newest == world.loaded.rend() ? world.lasting : **newest;
}

void KeepAcrossLoads(SceneObject& object) {
  AppWide<World>().lasting.Adopt(object.Root());
}

Scene& Backstage() {
  return AppWide<World>().backstage;
}

std::vector<Handle<SceneObject>> AllRoots() {
  std::vector<Scene*> scenes = Loaded();
  scenes.push_back(&AppWide<World>().lasting);
  std::vector<Handle<SceneObject>> roots;
  for (const Scene* scene : scenes) std::ranges::copy(scene->Roots(), std::back_inserter(roots));
  return roots;
}

Handle<SceneObject> FindObject(std::string_view path) {
  for (const Handle<SceneObject>& root : AllRoots()) {
    if (const auto match = FindActive(*root, path)) return match;
  }
  return nullptr;
}

}  // namespace Scenes
}  // namespace engine
