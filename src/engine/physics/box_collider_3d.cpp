/*
 * Keeps an app-wide list of the active 3D boxes, filled and emptied by the activation hooks, and
 * tests a ray against each in turn. World bounds are worked out anew for each ray, so a move needs
 * no notice.
 */
#include "engine/physics/box_collider_3d.h"

namespace engine {
namespace {

/// There are only ever a few.
struct ActiveBoxes {
  std::vector<BoxCollider3D*> all;
};

}  // namespace

DEFINE_TYPE(BoxCollider3D) {
  FIELD(size);
  FIELD(offset);
}

Bounds BoxCollider3D::WorldBounds() const {
  Bounds bounds{Owner().TransformPoint(offset)};
  for (int axis = 0; axis < 3; ++axis) {
    // Absolute shares add up under rotation: a 2 by 2 box turned 45 degrees about z reaches 1.41
    // along x.
    bounds.extents += glm::abs(Vec3(Owner().LocalToWorld()[axis]) * size[axis] / 2.f);
  }
  return bounds;
}

void BoxCollider3D::OnActivated() {
  AppWide<ActiveBoxes>().all.push_back(this);
}

void BoxCollider3D::OnDeactivated() {
  std::erase(AppWide<ActiveBoxes>().all, this);
}

Handle<BoxCollider3D> Physics::Raycast3D(Vec3 origin, Vec3 direction, float length) {
  BoxCollider3D* nearest = nullptr;
  for (BoxCollider3D* box : AppWide<ActiveBoxes>().all) {
    const std::optional<float> distance = box->WorldBounds().RayDistance(origin, Normalized(direction));
    // Each hit shortens the length, so a later box must be at least as near.
    if (distance > 0.f && distance <= length) {
      nearest = box;
      length = *distance;
    }
  }
  return nearest;
}

}  // namespace engine
