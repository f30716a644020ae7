#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/data/describe.h"
#include "engine/math/vector.h"
#include "engine/scene/lookups.h"

namespace engine {

class Scene;

/// Which of its poses an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// One thing in a scene: a name, a pose, ordered components and ordered children. It has no behaviour of its
/// own.
class alignas(64) SceneObject final : public Object, public ComponentLookups<SceneObject> {
 public:
  DECLARE_TYPE(SceneObject);

  /// A new empty object under `parent`, or at the top of the newest active scene.
  static Handle<SceneObject> Create(std::string name, Handle<SceneObject> parent = {});
  ~SceneObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  std::string ToString() const override { return name_; }
  /// The names from the top-level ancestor down to this object, joined by "/".
  std::string Path() const;

  // Activity

  bool IsActiveSelf() const { return active_self_; }
  bool IsActiveInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);

  // Hierarchy

  Handle<SceneObject> Parent() const { return parent_; }
  /// Makes this the last child of `parent`, or a top-level object of its scene. An object cannot become its
  /// own descendant: that is logged as an error and changes nothing.
  void SetParent(Handle<SceneObject> parent, Keep keep = Keep::WorldPose);
  /// True for `other` itself too.
  bool IsWithin(const SceneObject& other) const;
  SceneObject& Root();
  Scene& GetScene();

  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject& Child(int index) const { return *children_.at(index); }
  /// A snapshot, safe to walk while children come and go.
  std::vector<Handle<SceneObject>> Children() const;
  /// The descendant at a path such as "Body/Head 1", active or not.
  Handle<SceneObject> Find(std::string_view path) const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  // Pose within the parent. Angles are degrees and read back as they were set, wrapped into [0, 360).

  Vec3 LocalPosition() const { return local_position_; }
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return local_rotation_; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEuler() const;
  void SetLocalEuler(Vec3 degrees);
  Vec3 LocalScale() const { return local_scale_; }
  void SetLocalScale(Vec3 scale);

  // Pose in the world

  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 Euler() const;
  void SetEuler(Vec3 degrees);
  /// Exact unless a rotated ancestor is scaled unevenly.
  Vec3 WorldScale() const;

  const Mat4& LocalToWorld() const {
    if (moved_) UpdateWorldMatrix();
    return local_to_world_;
  }
  Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
  /// An axis that is scaled to nothing gives 0.
  Vec3 InverseTransformPoint(Vec3 world) const;
  /// The same for a point given in the parent's space, which spares a walk down a tree the climb to the root.
  Vec3 InverseTransformFromParent(Vec3 in_parent) const;

  // Components

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  Component& ComponentAt(int index) const { return *components_.at(index); }

  /// Adds a `T` after the others. `set_up` may set its fields before its `OnCreate` runs.
  template <class T, class SetUp = void (*)(T&)>
  Handle<T> AddComponent(SetUp set_up = [](T&) {}) {
    auto component = std::make_unique<T>();
    T& added = *component;
    Attach(std::move(component), T::template TraitsOf<T>());
    set_up(added);
    const Handle<T> handle = added;
    Wake(added);
    return handle;
  }
  template <class T>
  Handle<T> GetOrAddComponent() {
    const Handle<T> existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
  }

  /// Calls `visit` with each component that has been created, enabled or not, and logs what it throws.
  /// Components may come and go meanwhile.
  template <class Visit>
  void NotifyComponents(const Visit& visit) {
    for (ComponentCursor cursor = StartCursor(); Component* component = NextCreated(cursor);) {
      Guarded([&] { visit(*component); });
    }
  }
  /// Whether it has had a component that overrides `OnContactStay`.
  bool HearsContactStay() const { return hears_contact_stay_; }
  /// Whether it has had a component that overrides `OnAnimationMove`.
  bool HearsAnimationMove() const { return hears_animation_move_; }
  /// Calls the operation of that name on every component that has one.
  void SendMessage(std::string_view operation, const Node& argument = {});

 private:
  friend class Component;
  friend class Scene;
  friend class Stagehand;

  using Siblings = std::vector<std::unique_ptr<SceneObject>>;

  /// Components stand in the order of their serial numbers, which makes those a position that survives
  /// changes.
  struct ComponentCursor {
    uint32_t visited, newest;
  };

  explicit SceneObject(std::string name);

  Siblings& SiblingList() const;
  std::unique_ptr<SceneObject> Detach();
  void MoveTo(SceneObject* parent, Scene* scene);
  void Broadcast(void (Component::*callback)());

  void Attach(std::unique_ptr<Component> component, unsigned traits);
  void Wake(Component& component);
  ComponentCursor StartCursor() const;
  Component* Next(ComponentCursor& cursor) const;
  Component* NextCreated(ComponentCursor& cursor) const;

  void RefreshActivity();
  void SpreadActivity(std::vector<Handle<Component>>& affected);
  static void RefreshAll(const std::vector<Handle<Component>>& affected);

  void MarkMoved();
  void UpdateWorldMatrix() const;
  Vec3 MirrorSigns() const;
  void SetWorldScale(Vec3 scale);

  // The walks of every frame read the first two groups, and the painter the third: each fits one cache line,
  // which the alignment of the class keeps whole.

  mutable bool moved_ = true;  ///< The matrix is stale; if so, those of all descendants are too.
  bool watches_moves_ = false;
  bool hears_contact_stay_ = false;
  bool hears_animation_move_ = false;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool held_back_ = false;  ///< Being assembled or destroyed, and so not active whatever its flag says.
  bool dying_ = false;
  int layer_ = 0;
  SceneObject* parent_ = nullptr;
  Siblings children_;

  std::vector<std::unique_ptr<Component>> components_;
  Vec3 local_position_;
  Quat local_rotation_;
  Vec3 local_scale_{1};

  mutable Mat4 local_to_world_;

  std::optional<Vec3> local_euler_;  ///< Kept while the rotation is one that was given as angles.
  Scene* scene_ = nullptr;           ///< Set on top-level objects only.
  std::string name_;
  std::string tag_ = "Untagged";
};

}  // namespace engine
