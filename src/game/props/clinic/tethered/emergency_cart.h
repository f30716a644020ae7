#pragma once

#include "game/world/objects/contact_recheck.h"
#include "game/world/objects/gravity_object.h"

// The emergency cart and its paddles.
namespace game {

class Character;
class MountRefactor;
class TweenLocalPosition;

/// A pair of paddles that tickle whoever they are held against, and glide home when they are let go. The
/// second paddle is the child "HeartBeat1".
class ElectrickShock : public GravityObject {
 public:
  DECLARE_TYPE(ElectrickShock, GravityObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  void OnContactEnter(Collider& other) override;
  void OnContactStay(Collider& other) override;
  void OnContactExit(Collider& other) override;

  std::vector<Handle<UITweener>> m_Tweens;  ///< Played at every shock.
  Handle<SceneObject> m_HeartTween;         ///< Shown while they are held.

 private:
  /// Brings the paddles together or apart, and their touch area with them.
  void SetTogether(bool together);
  void GlideHome();

  Handle<SceneObject> m_Parent;
  Vec3 m_StartPosition;
  Handle<TweenLocalPosition> m_TweenReturn;
  Handle<SceneObject> m_OtherPart;
  Vec3 m_OtherPartInitPosition;
  std::vector<Handle<Character>> m_Characters;
  ContactRecheck m_Timer{1};
};

/// The cart, which cannot be dragged away from its mask or its clip, nor change floors while either is worn.
class ShockMaskPulseDevice : public GravityObject {
 public:
  DECLARE_TYPE(ShockMaskPulseDevice, GravityObject);

  void ActionDown(Vec3 pointer) override;
  Vec3 GetRadiusLimitPosition(Vec3 point) override;

  Handle<MountRefactor> m_BreathMask, m_HeartBeatClip;
  Handle<SceneObject> m_CenterObj2;
};

}  // namespace game
