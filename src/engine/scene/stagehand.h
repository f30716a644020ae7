#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Carries objects on and off the stage: assembles them while they are still asleep, and takes them apart. It
/// is the engine's own; game code calls `Instantiate` and `Destroy`.
class Stagehand {
 public:
  /// A new object, under `parent` or else at the top of `scene`, that sleeps until `Finish`.
  static SceneObject& Begin(std::string name, SceneObject* parent, Scene& scene);
  /// A new child of an object that is being assembled.
  static SceneObject& AddChild(SceneObject& parent, std::string name);
  static void Attach(SceneObject& object, std::unique_ptr<Component> component);
  static void SetLayer(SceneObject& object, int layer) { object.layer_ = layer; }
  /// Moves a sleeping object under `parent`, or to the top of the newest active scene.
  static void Place(SceneObject& object, SceneObject* parent);
  /// Tells the components of an assembled tree that their fields are set, and lets it wake.
  static void Finish(SceneObject& root);
  /// A sleeping deep copy.
  static SceneObject& Clone(const SceneObject& original, SceneObject* parent);

  void DestroyLater(Handle<Object> target, float seconds);
  void DestroyNow(Object& target);
  /// Destroys what is due, and frees everything that has been destroyed.
  void EndFrame();
  /// Frees the destroyed, whose destructors may still need other app-wide objects.
  void Sweep();

 private:
  struct Doom {
    Handle<Object> target;
    double time;
  };

  static void CloneStructure(const SceneObject& original, SceneObject& copy, CloneMap& copies);
  static void CloneFields(const SceneObject& original, const CloneMap& copies);
  static void RetireTree(SceneObject& object);
  void DestroyObject(SceneObject& object);
  void DestroyComponent(Component& component);

  std::vector<Doom> doomed_;
  std::vector<std::unique_ptr<Object>> destroyed_;
};

}  // namespace engine
