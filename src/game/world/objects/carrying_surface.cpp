/*
 * Each late frame, holds resting children at one shallow depth and lowers them onto the surface.
 */
#include "game/world/objects/carrying_surface.h"

#include "game/world/objects/gravity_object.h"

namespace game {
namespace {

constexpr float kCargoDepth = -0.06f;
constexpr float kLeastHover = 0.01f;
constexpr float kSettleSpeed = 6;

}  // namespace

DEFINE_TYPE(CarryingSurface) {}

void CarryingSurface::OnLateFrame() {
  for (int i = 0; i < Owner().ChildCount(); ++i) {
    SceneObject& cargo = Owner().Child(i);
    const Handle<GravityObject> thing = cargo.GetComponent<GravityObject>();
    if (!thing || thing->m_Pressed || thing->m_IsFalling) continue;
    if (cargo.LocalPosition().z != kCargoDepth)
      cargo.SetLocalPosition(WithZ(cargo.LocalPosition(), kCargoDepth));
    const float hover = thing->m_Bottom().GetCenterPoint().y - Position().y;
    // The smaller of the two stops a thing from sinking past the surface: with a hover of 0.5 and
    // a frame of 0.02 s it drops 0.12, and the last step is just what remains.
    if (thing->m_UseGravity && hover > kLeastHover)
      cargo.SetPosition(cargo.Position() - Vec3(0, std::min(hover, kSettleSpeed * Time::Delta()), 0));
  }
}

}  // namespace game
