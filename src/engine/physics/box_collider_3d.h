#pragma once

#include "engine/physics/bounds.h"
#include "engine/scene/component.h"

namespace engine {

/// A solid box that follows its object. It has no contacts and cannot be picked: only `Physics::Raycast3D`
/// meets it.
class BoxCollider3D : public Component {
 public:
  DECLARE_TYPE(BoxCollider3D, Component);
  static constexpr bool kWakesFirst = true;

  /// The upright box around it.
  Bounds WorldBounds() const;

  void OnActivated() override;
  void OnDeactivated() override;

  // In local units.
  Vec3 size{1};
  Vec3 offset;
};

namespace Physics {

/// The nearest box whose bounds a ray enters within `length`. One that it starts in hides nothing from it.
Handle<BoxCollider3D> Raycast3D(Vec3 origin, Vec3 direction, float length);

}  // namespace Physics
}  // namespace engine
