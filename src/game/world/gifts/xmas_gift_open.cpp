/*
 * A tap moves the contents out to the box's parent and makes the box swell; when that tween ends,
 * they are activated and the box is discarded.
 */
#include "game/world/gifts/xmas_gift_open.h"

#include "game/world/objects/custody.h"
#include "game/world/objects/gravity_object.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {

DEFINE_TYPE(XmasGiftOpen) {
  FIELD(gifts);
}

bool XmasGiftOpen::CanClick() {
  // A quick drag is no tap.
  return m_GravityObject()->CanClick();
}

void XmasGiftOpen::ActionClick(Vec3 pointer) {
  Base::ActionClick(pointer);
  // They must leave before the tween, or they would swell and vanish with the box.
  for (const Handle<SceneObject>& gift : gifts) gift->SetParent(Owner().Parent());
  TweenScale::Begin(Owner(), 0.4f, Vec3(1.3f), {this, &XmasGiftOpen::GrowDone});
}

void XmasGiftOpen::GrowDone() {
  PlaySound(CustomSoundType::GiftOpen);
  CreateParticle(ParticleType::GiftOpen, Position() + Vec3(0, 0, 0.1f));
  for (const Handle<SceneObject>& gift : gifts) gift->SetActive(true);
  Discard(Owner(), 0.05f);
}

}  // namespace game
