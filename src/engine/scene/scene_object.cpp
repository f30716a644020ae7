/*
 * Keeps the tree of objects, their components and their activity consistent while callbacks change
 * them. Each object is owned by its parent's child list or by its scene's root list, and moving it
 * means passing that ownership between lists. Activity is computed downwards from the scene and
 * stored before the affected components are told. Callbacks may add or destroy components, so the
 * walks hold handles or serial numbers instead of iterators.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stagehand.h"

namespace engine {

DEFINE_TYPE(SceneObject) {
  OPERATION(SetActive);
}

Handle<SceneObject> SceneObject::Create(std::string name, Handle<SceneObject> parent) {
  SceneObject& object = Stagehand::Begin(std::move(name), parent.Get(), Scenes::Home());
  Stagehand::Finish(object);
  return object;
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) throw std::out_of_range(fmt::format("There is no layer {}", layer));
  // Setting the same layer again tells nobody.
  if (std::exchange(layer_, layer) != layer) Broadcast(&Component::OnLayerChanged);
}

std::string SceneObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::SetActive(bool active) {
  active_self_ = active;
  RefreshActivity();
}

// All flags change before any callback runs, so that a callback sees the whole subtree in its new state.
void SceneObject::RefreshActivity() {
  // Handles, because a callback may destroy components that are still waiting for their turn;
  // those are then passed over.
  std::vector<Handle<Component>> affected;
  SpreadActivity(affected);
  RefreshAll(affected);
}

void SceneObject::RefreshAll(const std::vector<Handle<Component>>& affected) {
  // Early wakers of the whole subtree go first, so one deep below precedes an ordinary component
  // at the top.
  for (const bool early : {true, false}) {
    for (const Handle<Component>& component : affected) {
      if (!component || component->Has(Component::kWakesEarly) != early) continue;
      component->Refresh();
      // Tested again because `Refresh` may have destroyed it, and against the activity of this
      // moment, which a callback may have changed.
      if (component && component->IsCreated() && !component->Owner().IsActiveInHierarchy()) {
        Guarded([&] { component->OnObjectDeactivated(); });
      }
    }
  }
}

void SceneObject::SpreadActivity(std::vector<Handle<Component>>& affected) {
  // A top-level object asks its scene; one with neither parent nor scene is inactive.
  const bool above = parent_ ? parent_->active_in_hierarchy_ : scene_ && scene_->IsActive();
  const bool active = above && active_self_ && !held_back_;
  // Children depend on this object through this flag alone, so where it stays the same the walk
  // ends.
  if (std::exchange(active_in_hierarchy_, active) == active) return;
  for (const auto& component : components_) affected.emplace_back(*component);
  for (const auto& child : children_) child->SpreadActivity(affected);
}

void SceneObject::SetParent(Handle<SceneObject> parent, Keep keep) {
  if (!IsAlive() || dying_ || parent.Get() == parent_) return;
  // `IsWithin` holds for the object itself, so this also refuses to make it its own parent.
  if (parent && parent->IsWithin(*this)) {
    return LogError(
        fmt::format("'{}' cannot become a child of '{}', which is within it", name_, parent->name_));
  }
  const Handle<SceneObject> former = parent_;
  // Read before the move, since the world pose follows from the parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  // The scene is looked up before `Detach` clears the links to it. An object without a new parent
  // thus stays in its scene.
  MoveTo(parent.Get(), &GetScene());
  // Ahead of restoring the pose, because a GUI rectangle moves to its anchors in the new parent.
  Broadcast(&Component::OnParentChanged);
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    // Comes after the rotation, because the local scale is worked out from it.
    SetWorldScale(scale);
  }
  // Both handles are tested here, after `OnParentChanged` had its chance to destroy either object.
  if (former) former->Broadcast(&Component::OnChildrenChanged);
  if (parent) parent->Broadcast(&Component::OnChildrenChanged);
  RefreshActivity();
}

void SceneObject::MoveTo(SceneObject* parent, Scene* scene) {
  std::unique_ptr<SceneObject> self = Detach();
  parent_ = parent;
  // Objects below the top find their scene through the root, so moving a subtree needs no update
  // further down.
  scene_ = parent ? nullptr : scene;
  // With the links set, `SiblingList` now means the new list. Until this line `self` is the sole
  // owner.
  SiblingList().push_back(std::move(self));
  // The local pose is unchanged, but the world matrices of the subtree depend on the new parent.
  MarkMoved();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  Siblings& siblings = SiblingList();
  const auto place = siblings.begin() + SiblingIndex();
  // Taken out first, or `erase` would destroy the object.
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  // Cleared last, because finding the list needs these links.
  parent_ = nullptr;
  scene_ = nullptr;
  return self;
}

SceneObject::Siblings& SceneObject::SiblingList() const {
  if (!parent_ && !scene_) throw std::logic_error(fmt::format("'{}' has been destroyed", name_));
  return parent_ ? parent_->children_ : scene_->roots_;
}

bool SceneObject::IsWithin(const SceneObject& other) const {
  return this == &other || (parent_ && parent_->IsWithin(other));
}

SceneObject& SceneObject::Root() {
  return parent_ ? parent_->Root() : *this;
}

Scene& SceneObject::GetScene() {
  if (!IsAlive()) throw std::logic_error(fmt::format("'{}' has been destroyed", name_));
  return *Root().scene_;
}

std::vector<Handle<SceneObject>> SceneObject::Children() const {
  std::vector<Handle<SceneObject>> children;
  for (const auto& child : children_) children.emplace_back(*child);
  return children;
}

Handle<SceneObject> SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return *child;
    // Siblings may share a name: if the first "Body" has no "Head 1", the search for "Body/Head 1"
    // goes on with the next "Body".
    if (const auto found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int SceneObject::SiblingIndex() const {
  const Siblings& siblings = SiblingList();
  // Counts from the end, where new siblings are added. The list that the links lead to holds this
  // object, so the loop needs no lower bound.
  int index = static_cast<int>(siblings.size()) - 1;
  while (siblings[index].get() != this) --index;
  return index;
}

void SceneObject::SetSiblingIndex(int index) {
  Siblings& siblings = SiblingList();
  const auto from = siblings.begin() + SiblingIndex();
  // Clamping lets the largest int stand for the last place and a negative index for the first.
  const auto to = siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  // Shifts those in between by one and keeps their order. In A B C D, moving A to 2 gives B C A D,
  // and moving D to 1 gives A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  if (parent_) parent_->Broadcast(&Component::OnChildrenChanged);
}

void SceneObject::Attach(std::unique_ptr<Component> component, unsigned traits) {
  if (!IsAlive()) throw std::logic_error(fmt::format("'{}' has been destroyed", name_));
  component->owner_ = this;
  component->traits_ = traits;
  // These flags gather over all components ever attached, so a true one may outlast the component
  // that set it.
  hears_contact_stay_ |= component->Has(Component::kContactStay);
  hears_animation_move_ |= component->Has(Component::kAnimationMove);
  watches_moves_ |= component->Has(Component::kWatchesMoves);
  components_.push_back(std::move(component));
}

void SceneObject::Wake(Component& component) {
  // Guarded by itself, so that a failure in it does not keep the component from being refreshed.
  Guarded([&] { component.OnLoaded(); });
  component.Refresh();
}

SceneObject::ComponentCursor SceneObject::StartCursor() const {
  // The newest serial bounds the walk, so components added meanwhile wait for the next one. An
  // empty list gives 0 and visits nothing.
  return {0, components_.empty() ? 0 : components_.back()->Id().serial};
}

Component* SceneObject::Next(ComponentCursor& cursor) const {
  // Starts over on each call and relies on ascending serials. With 4, 7 and 9, if the visit to 4
  // removes 7 and adds 12, the next is 9 and then the walk ends.
  for (const auto& component : components_) {
    const uint32_t serial = component->Id().serial;
    if (serial <= cursor.visited || serial > cursor.newest || !component->IsAlive()) continue;
    cursor.visited = serial;
    return component.get();
  }
  return nullptr;
}

Component* SceneObject::NextCreated(ComponentCursor& cursor) const {
  Component* component = Next(cursor);
  while (component && !component->IsCreated()) component = Next(cursor);
  return component;
}

void SceneObject::Broadcast(void (Component::*callback)()) {
  // Unlike `NotifyComponents`, this also reaches components that have not been created yet.
  for (ComponentCursor cursor = StartCursor(); Component* component = Next(cursor);) {
    Guarded([&] { (component->*callback)(); });
  }
}

void SceneObject::SendMessage(std::string_view operation, const Node& argument) {
  // Components without such an operation are passed over in silence.
  NotifyComponents([&](Component& component) {
    if (const BoundOperation receiver = FindOperation(component.Reflect(), operation))
      receiver.Call(argument);
  });
}

}  // namespace engine
