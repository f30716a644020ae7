/*
 * Assembles objects while they sleep, copies them, and destroys them in two stages. The root of a
 * new tree is held back from waking until `Finish` has told its components that they are loaded;
 * `Instantiate` clones, sets the transform where one is given, and finishes, in that order.
 * Destroying ends the components, retires the target and moves its ownership to `destroyed_`. The
 * memory is freed later, by `Sweep`, so code still running on a destroyed object does not lose it
 * underneath.
 */
#include "engine/scene/stagehand.h"

#include "engine/scene/scenes.h"

namespace engine {

SceneObject& Stagehand::Begin(std::string name, SceneObject* parent, Scene& scene) {
  auto* object = new SceneObject(std::move(name));
  object->parent_ = parent;
  // `SiblingList` depends on the parent and the scene, so both are set before it is asked.
  object->scene_ = parent ? nullptr : &scene;
  object->held_back_ = true;
  return *object->SiblingList().emplace_back(object);
}

SceneObject& Stagehand::AddChild(SceneObject& parent, std::string name) {
  // Not held back itself: it sleeps because the root does, and `Finish` clears the flag on the
  // root alone.
  SceneObject& child = *parent.children_.emplace_back(new SceneObject(std::move(name)));
  child.parent_ = &parent;
  return child;
}

void Stagehand::Attach(SceneObject& object, std::unique_ptr<Component> component) {
  const unsigned traits = component->Reflect().type->traits;
  object.Attach(std::move(component), traits);
}

void Stagehand::Place(SceneObject& object, SceneObject* parent) {
  object.MoveTo(parent, &Scenes::Home());
}

void Stagehand::Finish(SceneObject& root) {
  for (const auto& component : root.GetComponentsInChildren<Component>(Inactive::Include)) {
    // An earlier callback may have destroyed this component, which leaves its handle empty.
    if (component) Guarded([&] { component->OnLoaded(); });
  }
  root.held_back_ = false;
  if (root.parent_) root.parent_->Broadcast(&Component::OnChildrenChanged);
  root.RefreshActivity();
}

SceneObject& Stagehand::Clone(const SceneObject& original, SceneObject* parent) {
  // The copy grows backstage, since `parent` may lie within the original.
  SceneObject& copy = Begin(original.name_, nullptr, Scenes::Backstage());
  // Two passes, since a field may refer to any part of the original: the twins must exist before
  // references to them can be translated.
  CloneMap copies;
  CloneStructure(original, copy, copies);
  CloneFields(original, copies);
  Place(copy, parent);
  return copy;
}

void Stagehand::CloneStructure(const SceneObject& original, SceneObject& copy, CloneMap& copies) {
  copies[&original] = &copy;
  copy.tag_ = original.tag_;
  copy.layer_ = original.layer_;
  copy.active_self_ = original.active_self_;
  copy.local_position_ = original.local_position_;
  copy.local_rotation_ = original.local_rotation_;
  copy.local_euler_ = original.local_euler_;
  copy.local_scale_ = original.local_scale_;

  for (const auto& component : original.components_) {
    // A class without a table of its own exists only at run time, like a handler, and is not copied.
    const Component& part = *component;
    const TypeInfo& type = *part.Reflect().type;
    if (type.id != typeid(part) || !type.create) continue;
    std::unique_ptr<Component> twin(static_cast<Component*>(type.create()));
    copies[component.get()] = twin.get();
    Attach(copy, std::move(twin));
  }
  for (const auto& child : original.children_) CloneStructure(*child, AddChild(copy, child->name_), copies);
}

void Stagehand::CloneFields(const SceneObject& original, const CloneMap& copies) {
  for (const auto& component : original.components_) {
    const auto twin = copies.find(component.get());
    if (twin != copies.end()) CopyFields(twin->second->Reflect(), component->Reflect(), copies);
  }
  for (const auto& child : original.children_) CloneFields(*child, copies);
}

void Stagehand::DestroyLater(Handle<Object> target, float seconds) {
  // The margin keeps rounding in the clock from putting it off by a frame. With 0 seconds it is
  // due at the next `EndFrame`.
  doomed_.push_back({target, AppWide<Clocks>().game + seconds - Clocks::kTolerance});
}

void Stagehand::DestroyNow(Object& target) {
  if (auto* object = dynamic_cast<SceneObject*>(&target)) return DestroyObject(*object);
  DestroyComponent(dynamic_cast<Component&>(target));
}

void Stagehand::DestroyObject(SceneObject& object) {
  // A callback that destroys the same object again ends here.
  if (std::exchange(object.dying_, true)) return;
  object.held_back_ = true;
  object.RefreshActivity();
  // A callback may rescue a descendant by moving it away, or destroy an ancestor and all of this with it.
  for (const auto& component : object.GetComponentsInChildren<Component>(Inactive::Include)) {
    if (component && component->Owner().IsWithin(object)) component->End();
  }
  if (!object.IsAlive()) return;

  const Handle<SceneObject> parent = object.parent_;
  RetireTree(object);
  destroyed_.push_back(object.Detach());
  if (parent) parent->Broadcast(&Component::OnChildrenChanged);
}

// Both vectors can grow while `End` runs callbacks, so these loops go by index and read the size
// afresh. Descendants are retired before the object that owns them.
void Stagehand::RetireTree(SceneObject& object) {
  // Those that callbacks added or moved in a moment ago have not ended yet.
  for (size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->End();
  for (size_t i = 0; i < object.children_.size(); ++i) RetireTree(*object.children_[i]);
  for (const auto& component : object.components_) component->Retire();
  object.Retire();
}

void Stagehand::DestroyComponent(Component& component) {
  if (component.dying_) return;
  component.End();
  if (!component.IsAlive()) return;
  component.Retire();
  auto& components = component.owner_->components_;
  // Looked up only after `End`, whose callbacks may have rearranged the vector.
  const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  destroyed_.push_back(std::move(*place));
  components.erase(place);
}

void Stagehand::EndFrame() {
  const double now = AppWide<Clocks>().game;
  for (size_t i = 0; i < doomed_.size(); ++i) {
    // Copied, because destroying may add to `doomed_` and move its storage. Entries added on the
    // way are reached by this same loop.
    if (const Doom doom = doomed_[i]; doom.target && doom.time <= now) DestroyNow(*doom.target);
  }
  std::erase_if(doomed_, [](const Doom& doom) { return !doom.target; });
  Sweep();
}

// Destructors may destroy more. Each round empties the member before freeing its batch, so they
// add to a fresh vector.
void Stagehand::Sweep() {
  while (!destroyed_.empty()) std::exchange(destroyed_, {});
}

void Destroy(Handle<Object> target, float seconds) {
  if (target) AppWide<Stagehand>().DestroyLater(target, seconds);
}

void DestroyImmediate(Handle<Object> target) {
  if (target) AppWide<Stagehand>().DestroyNow(*target);
}

Handle<SceneObject> Instantiate(const SceneObject& original, Handle<SceneObject> parent) {
  // At the top level the original's local values would mean another place: one at local x 1 under
  // an unscaled, unrotated parent at x 5 must appear at 6, so the world transform is passed
  // instead.
  if (!parent && original.Parent()) return Instantiate(original, original.Position(), original.Rotation());
  SceneObject& copy = Stagehand::Clone(original, parent.Get());
  Stagehand::Finish(copy);
  return copy;
}

Handle<SceneObject> Instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                                Handle<SceneObject> parent) {
  SceneObject& copy = Stagehand::Clone(original, parent.Get());
  // Set while the copy sleeps, so its components wake in the final place.
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  if (!parent) copy.SetLocalScale(original.WorldScale());
  Stagehand::Finish(copy);
  return copy;
}

}  // namespace engine
