/*
 * Draws a flat sprite along an object's foot line while that object rests on the ground. Draw asks
 * IsResting first, then stretches the sprite over WorldBounds.
 */
#include "game/world/objects/resting_shadow.h"

#include "game/world/objects/gravity_object.h"
#include "game/world/tweens/object_tweens.h"

namespace game {
namespace {

constexpr float kBehindThing = 0.05f;
constexpr float kWidthBeyondFeet = 0.45f;
constexpr float kLeastHeight = 0.18f;
constexpr float kHeightPerWidth = 0.09f;

}  // namespace

DEFINE_TYPE(RestingShadow) {
  FIELD(sprite);
}

float RestingShadow::Depth() const {
  // A larger z lies further back, so the shadow stays behind its thing.
  return Position().z + kBehindThing;
}

std::optional<Rect> RestingShadow::WorldBounds() const {
  const Handle<ObjectBottom> feet = Known(feet_);
  if (!feet) return Rect::FromCenter(Position(), {});
  // Feet 1 unit wide give a shadow 1.45 wide and 0.18 + 0.09 = 0.27 high.
  return Rect::FromCenter(feet->GetCenterPoint(),
                          {feet->m_Width + kWidthBeyondFeet, kLeastHeight + kHeightPerWidth * feet->m_Width});
}

void RestingShadow::Draw(DrawList& list) {
  if (!IsResting()) return;
  list.SetTransform(Mat4(1));
  list.AddQuad(sprite.get(), *WorldBounds(), Color::White());
}

bool RestingShadow::IsResting() const {
  const Handle<GravityObject> thing = Known(thing_);
  // The mere presence of a TweenPositionY counts as being off the ground.
  return thing && thing->m_UseGravity && !thing->m_DisabledGravity && !thing->m_Pressed &&
         !GetComponent<TweenPositionY>();
}

}  // namespace game
