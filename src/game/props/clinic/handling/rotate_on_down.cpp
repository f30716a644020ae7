/*
 * Turns an object to a set angle on the press and, if asked, back on the release, unless something
 * has taken it.
 */
#include "game/props/clinic/handling/rotate_on_down.h"

#include "game/props/clinic/liquids/liquid_container.h"
#include "game/world/mounts/mount_refactor.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {

DEFINE_TYPE(RotateOnDown) {
  FIELD(m_Rotation);
  FIELD(m_SmoothRotation);
  FIELD(m_RotateBack);
}

void RotateOnDown::OnStart() {
  Base::OnStart();
  if (m_RotateBack) m_InitRotation = Owner().LocalEuler();
}

void RotateOnDown::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  TurnTo(m_Rotation);
}

void RotateOnDown::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  if (!m_RotateBack) return;
  // Asked after the base's release. The tween from the press may still be running and would go on
  // turning the mounted object, so it is removed.
  if (std::ranges::any_of(GetComponents<MountRefactor>(),
                          [](const auto& mount) { return mount->m_IsMounted; })) {
    return DestroyImmediate(GetComponent<TweenRotation>());
  }
  // With an event close by to take the object, the tilt stays.
  if (GetClosestEvent(GetComponent<InteractableObject>()->m_ExtraUpEvent, false, false)) return;
  // A container gives its own rest angle, which replaces the one noted at the start.
  if (const auto cup = GetComponent<LiquidContainer>()) m_InitRotation = cup->RestRotation();
  TurnTo(m_InitRotation);
}

void RotateOnDown::TurnTo(Vec3 degrees) {
  if (m_SmoothRotation) {
    TweenRotation::Begin(Owner(), 0.1f, degrees);
  } else {
    Owner().SetLocalEuler(degrees);
  }
}

}  // namespace game
