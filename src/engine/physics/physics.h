#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// What a ray met. A miss has no collider, and all else is zero.
struct RayHit {
  Handle<Collider> collider;
  Vec2 point;
  float distance = 0;

  explicit operator bool() const { return static_cast<bool>(collider); }
  /// The collider's object; empty for a miss.
  Handle<SceneObject> Owner() const { return collider ? &collider->Owner() : nullptr; }
};

/// Questions about the active colliders, as they stand at the moment of asking. Of two that answer equally
/// well, the newer one is given.
namespace Physics {

/// The nearest collider on the layers of `mask` along a ray in the picture's plane, whatever its depth. A ray
/// that starts inside one hits it at distance 0. It passes through `skipped` and its descendants.
RayHit Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask = LayerMask::All(),
               const SceneObject* skipped = nullptr);

/// What a finger at this point of the world gets: the pickable collider with the smallest z.
RayHit Pick(Vec2 point);

/// The first pickable collider that a ray through the depth pierces, each being a flat shape at its object's
/// z. Those at the depth where the ray starts are not in its way.
RayHit Pierce(Vec3 origin, Vec3 direction);

}  // namespace Physics
}  // namespace engine
