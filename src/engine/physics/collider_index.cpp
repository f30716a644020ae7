/*
 * Keeps widened boxes in a dynamic tree, and in each collider its last placed shape, box, layer
 * and neighbours. NoteChange only queues; the next Near or TakeChanged places what is queued, and
 * TakeChanged alone then renews the neighbour lists. Those lists are mutual, so whoever edits one
 * side must edit the other.
 */
#include "engine/physics/collider_index.h"

#include <box2d/b2_dynamic_tree.h>

namespace engine {
namespace {

/// How far a collider may move before it looks for new neighbours. A wider margin means rarer searches, but
/// more neighbours to test at each move.
constexpr float kMargin = 0.25f;

b2AABB Widened(const b2AABB& box, float by) {
  return {box.lowerBound - b2Vec2(by, by), box.upperBound + b2Vec2(by, by)};
}

// Shapes within the skin of each other count as touching, so the boxes must reach that far too.
b2AABB WithSkin(const Rect& box) {
  return Widened({{box.x, box.y}, {box.x + box.width, box.y + box.height}}, Shape::kSkin);
}

struct Gatherer {
  bool QueryCallback(int entry) {
    found.push_back(static_cast<Collider*>(tree.GetUserData(entry)));
    // True keeps the query going to the next entry.
    return true;
  }

  const b2DynamicTree& tree;
  std::vector<Collider*>& found;
};

}  // namespace

ColliderIndex::ColliderIndex() : tree_(std::make_unique<b2DynamicTree>()) {}

ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::NoteChange(Collider& collider) {
  // The flags keep a collider from being queued twice. There are two queues because Near empties
  // the first, while the search for contacts still has to hear of the change.
  if (!std::exchange(collider.awaits_indexing_, true)) to_place_.push_back(collider);
  if (!std::exchange(collider.awaits_contact_search_, true)) changed_.push_back(collider);
}

void ColliderIndex::Remove(Collider& collider) {
  // The queues and their flags stay as they are: Place and Regroup pass over a collider that is
  // inactive or has no entry, and one switched on again before then is still queued.
  if (const auto entry = std::exchange(collider.index_entry_, std::nullopt)) tree_->DestroyProxy(*entry);
  // The lists hold plain pointers, which would dangle if the neighbours kept this collider.
  for (Collider* neighbour : collider.neighbours_) std::erase(neighbour->neighbours_, &collider);
  collider.neighbours_.clear();
}

const std::vector<Collider*>& ColliderIndex::Near(const Rect& box) {
  CatchUp();
  found_.clear();
  Gatherer gatherer{*tree_, found_};
  tree_->Query(&gatherer, WithSkin(box));
  return found_;
}

bool ColliderIndex::BoxesMeet(const Collider& a, const Collider& b) {
  // Twice the skin leaves room for the rounding of the boxes.
  constexpr float kGap = 2 * Shape::kSkin;
  const Rect& box = a.indexed_box_;
  const Rect& other = b.indexed_box_;
  return a.index_entry_ && b.index_entry_ && other.x - kGap <= box.x + box.width &&
         box.x - kGap <= other.x + other.width && other.y - kGap <= box.y + box.height &&
         box.y - kGap <= other.y + other.height;
}

void ColliderIndex::TakeChanged(std::vector<Handle<Collider>>& changed) {
  CatchUp();
  // Regrouping waits until all are placed, so that each query sees the others' new boxes.
  for (const Handle<Collider>& collider : to_regroup_) {
    if (collider) Regroup(*collider);
  }
  to_regroup_.clear();
  changed.clear();
  changed.swap(changed_);
  // Drops the handles of colliders that are gone; the loop below and the caller follow the rest
  // unchecked.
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
  // Cleared before the early return, or a collider switched on later would never be queued again.
  collider.awaits_indexing_ = false;
  if (!collider.IsActiveAndEnabled()) return;
  collider.BuildWorldShape(collider.indexed_shape_);
  // Without an entry BoxesMeet is false, so the next search for contacts ends those it had.
  if (!collider.indexed_shape_.IsValid()) return Remove(collider);

  collider.indexed_box_ = collider.indexed_shape_.Box();
  collider.indexed_layer_ = collider.Owner().Layer();
  const b2AABB box = WithSkin(collider.indexed_box_);
  if (collider.index_entry_) {
    // One that has shrunk a great deal gets a margin to fit.
    const b2AABB& kept = tree_->GetFatAABB(*collider.index_entry_);
    // The neighbours depend on the tree's boxes alone, so an unchanged box needs no regrouping. A
    // move of 0.2 stays within a fresh margin of 0.25; a kept box that stands out more than 1 unit
    // beyond the new one is replaced.
    if (kept.Contains(box) && Widened(box, 4 * kMargin).Contains(kept)) return;
    tree_->MoveProxy(*collider.index_entry_, Widened(box, kMargin), {0, 0});
  } else {
    collider.index_entry_ = tree_->CreateProxy(Widened(box, kMargin), &collider);
  }
  if (!std::exchange(collider.awaits_regrouping_, true)) to_regroup_.push_back(collider);
}

void ColliderIndex::Regroup(Collider& collider) {
  collider.awaits_regrouping_ = false;
  if (!collider.index_entry_) return;
  found_.clear();
  Gatherer gatherer{*tree_, found_};
  tree_->Query(&gatherer, tree_->GetFatAABB(*collider.index_entry_));
  // The query also finds the collider itself.
  std::erase(found_, &collider);

  const auto holds = [](const std::vector<Collider*>& list, Collider* one) {
    return std::ranges::find(list, one) != list.end();
  };
  // Both loops compare the old list with the new, so the old one is replaced only after them.
  for (Collider* former : collider.neighbours_) {
    if (!holds(found_, former)) std::erase(former->neighbours_, &collider);
  }
  for (Collider* other : found_) {
    if (!holds(collider.neighbours_, other)) other->neighbours_.push_back(&collider);
  }
  collider.neighbours_.assign(found_.begin(), found_.end());
}

}  // namespace engine
