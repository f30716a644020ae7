#include "engine/physics/collider_index.h"

#include <box2d/b2_dynamic_tree.h>

namespace engine {
namespace {

b2AABB WithSkin(const Rect& box) {
  const Vec2 min = box.Min() - Shape::kSkin;
  const Vec2 max = box.Max() + Shape::kSkin;
  return {{min.x, min.y}, {max.x, max.y}};
}

struct Gatherer {
  bool QueryCallback(int entry) {
    found.push_back(static_cast<Collider*>(tree.GetUserData(entry)));
    return true;
  }

  const b2DynamicTree& tree;
  std::vector<Collider*>& found;
};

}  // namespace

ColliderIndex::ColliderIndex() : tree_(std::make_unique<b2DynamicTree>()) {}

ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::NoteChange(Collider& collider) {
  if (!std::exchange(collider.awaits_indexing_, true)) to_place_.push_back(collider);
  if (!std::exchange(collider.awaits_contact_search_, true)) changed_.push_back(collider);
}

void ColliderIndex::Remove(Collider& collider) {
  if (const auto entry = std::exchange(collider.index_entry_, std::nullopt)) tree_->DestroyProxy(*entry);
}

const std::vector<Collider*>& ColliderIndex::Near(const Rect& box) {
  CatchUp();
  found_.clear();
  Gatherer gatherer{*tree_, found_};
  tree_->Query(&gatherer, WithSkin(box));
  return found_;
}

void ColliderIndex::TakeChanged(std::vector<Handle<Collider>>& changed) {
  CatchUp();
  changed.clear();
  changed.swap(changed_);
  std::erase_if(changed, std::logical_not());
  for (const Handle<Collider>& collider : changed) collider->awaits_contact_search_ = false;
}

void ColliderIndex::CatchUp() {
  for (const Handle<Collider>& collider : to_place_) {
    if (collider) Place(*collider);
  }
  to_place_.clear();
}

void ColliderIndex::Place(Collider& collider) {
  collider.awaits_indexing_ = false;
  if (!collider.IsActiveAndEnabled()) return;
  collider.BuildWorldShape(collider.indexed_shape_);
  if (!collider.indexed_shape_.IsValid()) return Remove(collider);

  const b2AABB box = WithSkin(collider.indexed_shape_.Box());
  if (collider.index_entry_) {
    tree_->MoveProxy(*collider.index_entry_, box, {0, 0});
  } else {
    collider.index_entry_ = tree_->CreateProxy(box, &collider);
  }
}

}  // namespace engine
