#pragma once

// Drawers and curtains.

#include "engine/animation/animator.h"
#include "game/props/clinic/behaviours/doors.h"

namespace game {

/// A drawer that a tap pulls out. Its contents, under the child "HoldParent", show only while it is out.
class Drawer : public InteractableObject {
 public:
  DECLARE_TYPE(Drawer, InteractableObject);

  void OnStart() override;
  void ActionClick(Vec3 pointer) override;
  void ToggleDrawer(bool opened);

  AudioClipPtr m_OpenSound, m_CloseSound;
  Handle<AudioSource> m_Source;
  Vec3 m_OpenPosition, m_StartPosition;
  Handle<TweenLocalPosition> m_DrawerTween;
  bool m_IsOpened = false;

 private:
  SceneObject& Contents() const { return *Owner().Find("HoldParent"); }
  void HideContents();
};

/// A drawer or lid that its animator moves, by the trigger "Change".
class DrawerOpen : public InteractableObject {
 public:
  DECLARE_TYPE(DrawerOpen, InteractableObject);

  void OnStart() override;
  void OnActivated() override;
  void ActionClick(Vec3 pointer) override;

  Handle<BoxCollider> m_Collider;
  Handle<PolygonCollider> m_InnerHolder;
  AudioClipPtr m_SoundOn, m_SoundOff;
  Handle<AudioSource> m_Audio;
  bool m_Open = false;

 private:
  void Animate();
};

/// A curtain that a tap gathers towards its pivot, and spreads again.
class Curtains : public InteractableObject {
 public:
  DECLARE_TYPE(Curtains, InteractableObject);

  void OnStart() override;
  void ActionClick(Vec3 pointer) override;
  void ToggleScale(bool gathered);

  CustomSoundType m_OpenSound{}, m_CloseSound{};
  Vec3 m_ShrinkedScale;
  Handle<TweenScale> m_Tween;
  bool m_IsShrinked = false;
};

/// A curtain or blind that a press works through a bool of its animator.
class Curtains2 : public InteractableObject {
 public:
  DECLARE_TYPE(Curtains2, InteractableObject);

  void OnStart() override;
  void OnActivated() override;
  void ActionDown(Vec3 pointer) override;

  std::string m_StateName;
  Handle<Animator> m_Animator;
  CustomSoundType m_OpenSound{}, m_CloseSound{};
  bool m_StateActive = false;
};

}  // namespace game
