#pragma once

// Touches that show, hide, swap or move something.

#include "engine/render/sprite_renderer.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/tweens/ui_tweener.h"

namespace game {

/// Its sprite appears at the first press, and stays.
class EnableSpriteRenderer : public InteractableObject {
 public:
  DECLARE_TYPE(EnableSpriteRenderer, InteractableObject);

  void ActionDown(Vec3 pointer) override;
};

/// The same: despite its name, it does not wait for the release.
class EnableSpriteOnClick : public EnableSpriteRenderer {
 public:
  DECLARE_TYPE(EnableSpriteOnClick, EnableSpriteRenderer);
};

/// A tap shows another sprite: for `m_DeactivateTime` seconds, or for good if that is 0.
class SwitchSpriteOnClick : public InteractableObject {
 public:
  DECLARE_TYPE(SwitchSpriteOnClick, InteractableObject);

  void OnStart() override;
  void ActionClick(Vec3 pointer) override;

  Handle<SpriteRenderer> m_Renderer;
  SpritePtr m_IdleSprite, m_ClickedSprite;
  float m_DeactivateTime = 0;
};

/// Shows another sprite while it is held, and keeps that if something takes it.
class SwitchSpriteOnDown : public InteractableObject {
 public:
  DECLARE_TYPE(SwitchSpriteOnDown, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  void SetDownSprite() { m_Renderer->SetSprite(m_Sprite); }
  void SetInitSprite();

  Handle<SpriteRenderer> m_Renderer;
  SpritePtr m_InitSprite, m_Sprite;
};

/// A tap shows its target afresh: for `m_DeactivateTime` seconds, or for good if that is 0.
class EnableObjectOnClick : public InteractableObject {
 public:
  DECLARE_TYPE(EnableObjectOnClick, InteractableObject);

  void ActionClick(Vec3 pointer) override;

  Handle<SceneObject> m_Target;
  float m_DeactivateTime = 0;
};

/// A press shows or hides an object, and with `m_ToggleBack` undoes that after `m_Delay`. "OpenEyes" are
/// hidden and "ClosedEyes" shown whenever the floor is entered.
class ToggleObjectActive : public InteractableObject {
 public:
  DECLARE_TYPE(ToggleObjectActive, InteractableObject);

  void OnActivated() override;
  void OnObjectDeactivated() override;
  void ActionDown(Vec3 pointer) override;
  void Toggle();

  Handle<SceneObject> m_Object;
  bool m_Active = false;
  bool m_ToggleBack = false;
  float m_Delay = 0;

 private:
  Routine ToggleBack();

  int pending_toggles_ = 0;
};

/// A tap switches its light on or off.
class ToggleLamp : public InteractableObject {
 public:
  DECLARE_TYPE(ToggleLamp, InteractableObject);

  void ActionClick(Vec3 pointer) override;

  Handle<SceneObject> m_Target;
  bool m_Enabled = false;
};

/// Presses play its tween forwards and backwards in turn.
class EnableTweenOnDown : public InteractableObject {
 public:
  DECLARE_TYPE(EnableTweenOnDown, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;

  Handle<UITweener> m_Tween;  ///< Its own unless another is named.
  bool m_Toggle = false;
};

}  // namespace game
