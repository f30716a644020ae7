/*
 * Restores a tool's own rotation when it leaves a holder, and resets the stethoscope's sprite when
 * it enters one.
 */
#include "game/props/clinic/kits/case_tools.h"

#include "game/props/clinic/behaviours/switches.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {

DEFINE_TYPE(InMedKitPosition) {
  FIELD(m_RotateOffset);
}

void InMedKitPosition::OnReleased(SnapperHolder& holder) {
  Base::OnReleased(holder);
  // A rotation tween still running would overwrite the angle set next, which is the one noted in
  // OnCreate.
  DestroyImmediate(GetComponent<TweenRotation>());
  Owner().SetLocalEuler(m_InitRotation);
}

DEFINE_TYPE(InMedKitPositionHeartBeatTool) {}

void InMedKitPositionHeartBeatTool::OnSnapped(SnapperHolder& holder) {
  Base::OnSnapped(holder);
  GetComponent<SwitchSpriteOnDown>()->SetInitSprite();
}

DEFINE_TYPE(InMedicineBagPosition) {}

DEFINE_TYPE(InBagPosition) {
  FIELD(m_Position);
  FIELD(m_Rotation);
}

}  // namespace game
