#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"

class b2DynamicTree;

namespace engine {

/// Knows where the active colliders are, and finds those near a place without looking at the others. A
/// collider that changes is only noted, and placed anew when somebody next asks. Each collider is indexed
/// under its box with a margin, which a small move stays within; only when it leaves the margin does it
/// look again for the neighbours whose margins meet its own.
class ColliderIndex {
 public:
  ColliderIndex();
  ~ColliderIndex();

  void NoteChange(Collider& collider);
  void Remove(Collider& collider);

  /// Every collider whose box meets `box`, and some that only come close. The list lasts until the next call.
  const std::vector<Collider*>& Near(const Rect& box);
  /// The shape under which a collider is found; null if it is not.
  static const Shape* ShapeOf(const Collider& collider) {
    return collider.index_entry_ ? &collider.indexed_shape_ : nullptr;
  }
  /// Whether the boxes of two indexed colliders come near enough for their shapes to touch. It answers
  /// from the colliders alone, without the shapes' points.
  static bool BoxesMeet(const Collider& a, const Collider& b);
  /// The layer that an indexed collider's object had when it was last placed, which a change of layer renews.
  static int LayerOf(const Collider& collider) { return collider.indexed_layer_; }

  /// Every collider that an indexed one may touch, and some that only come close; not the collider itself.
  /// Right after `TakeChanged`, and until the next change.
  static const std::vector<Collider*>& NeighboursOf(const Collider& collider) { return collider.neighbours_; }

  /// Puts the colliders that have changed since the last call in `changed`, in place of what it held.
  void TakeChanged(std::vector<Handle<Collider>>& changed);

 private:
  void CatchUp();
  void Place(Collider& collider);
  void Regroup(Collider& collider);

  std::unique_ptr<b2DynamicTree> tree_;
  std::vector<Handle<Collider>> to_place_;
  std::vector<Handle<Collider>> to_regroup_;
  std::vector<Handle<Collider>> changed_;
  std::vector<Collider*> found_;
};

}  // namespace engine
