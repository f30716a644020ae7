#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/world/holders/snapper.h"
#include "game/world/mounts/mount_refactor.h"

// Bandages, plasters and gloves, and the scissors that lie beside them.
namespace game {

class TweenRotation;

/// A roll that shows as a wrapping while it is worn.
class BandageMount : public MountRefactor {
 public:
  DECLARE_TYPE(BandageMount, MountRefactor);

  void OnStart() override;
  void ApplyMountVisual(CharacterTrigger& trigger) override;
  void ResetVisual(CharacterTrigger& trigger) override;

  SpritePtr m_MountSprite;

 private:
  Handle<SpriteRenderer> m_Renderer;
  SpritePtr m_InitSprite;
};

/// A plaster, which turns crosswise as it sticks.
class BandAidSnapper : public Snapper {
 public:
  DECLARE_TYPE(BandAidSnapper, Snapper);

  void OnSnapped(SnapperHolder& holder) override;
  void OnReleased(SnapperHolder& holder) override;
};

/// A glove for either hand. It heals nothing, and can always be touched.
class GlovesMount : public MountRefactor {
 public:
  DECLARE_TYPE(GlovesMount, MountRefactor);

  void ApplyMountVisual(CharacterTrigger& trigger) override;
};

/// Scissors, whose blade "Scizzors2" snips while they are held.
class Scizors : public InteractableObject {
 public:
  DECLARE_TYPE(Scizors, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionStay(Vec3) override {}
  void ActionUp(Vec3 pointer) override;

 private:
  Handle<TweenRotation> m_TweenRotation;
};

}  // namespace game
