#include "game/world/objects/carrying_surface.h"

#include "game/world/objects/gravity_object.h"

namespace game {
namespace {

constexpr float kCargoDepth = -0.06f;

}  // namespace

DEFINE_TYPE(CarryingSurface) {}

void CarryingSurface::OnLateFrame() {
  for (int i = 0; i < Owner().ChildCount(); ++i) {
    SceneObject& cargo = Owner().Child(i);
    if (cargo.LocalPosition().z == kCargoDepth) continue;
    const Handle<GravityObject> thing = cargo.GetComponent<GravityObject>();
    if (thing && !thing->m_Pressed && !thing->m_IsFalling)
      cargo.SetLocalPosition(WithZ(cargo.LocalPosition(), kCargoDepth));
  }
}

}  // namespace game
