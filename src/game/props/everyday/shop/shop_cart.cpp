/*
 * Swings the trolley's handle to 90 degrees when it is pressed and back to 0 when it is let go,
 * unless it is mounted by then. The mount is checked after Base::ActionUp, so that a mounting made
 * during the release counts.
 */
#include "game/props/everyday/shop/shop_cart.h"

#include "game/world/mounts/arms_up_mount.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {

DEFINE_TYPE(ShopCart) {}

void ShopCart::OnStart() {
  m_RotationTween = Owner().Find("ShopBagHolder")->GetComponent<TweenRotation>();
  Base::OnStart();
}

void ShopCart::ActionDown(Vec3 pointer) {
  Owner().SetLocalEuler({});
  AnimateHolder(true);
  Base::ActionDown(pointer);
}

void ShopCart::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  const Handle<ArmsUpMount> mount = GetComponent<ArmsUpMount>();
  if (!mount || !mount->m_IsMounted) AnimateHolder(false);
}

void ShopCart::AnimateHolder(bool pickup) {
  m_RotationTween->RestartTo({0, 0, pickup ? 90 : 0});
}

}  // namespace game
