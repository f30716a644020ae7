#pragma once

// What goes into a baby's mouth.

#include "game/props/clinic/nursery/baby.h"
#include "game/world/holders/holder_variants.h"
#include "game/world/mounts/mount_refactor.h"

namespace game {

class TweenLocalPosition;

/// A soother, which bobs and smacks in the mouth of a character or a baby.
class SootherMount : public MountRefactor {
 public:
  DECLARE_TYPE(SootherMount, MountRefactor);

  void ApplyMountVisual(CharacterTrigger& trigger) override;
  void ResetVisual(CharacterTrigger& trigger) override;
  void EnableSootherAnimation(bool value);
  /// One more suck; the tween calls it at its end.
  void PlaySootherSound();

  Handle<TweenLocalPosition> m_Tween;
};

/// A baby's mouth: it holds a soother, and tells the bottle whom it feeds.
class SootherSnapperHolder : public RotatingSnapperHolder {
 public:
  DECLARE_TYPE(SootherSnapperHolder, RotatingSnapperHolder);

  void OnSnapped(Snapper& soother) override;
  void OnReleased(Snapper& soother) override;

  Handle<Baby> m_Baby;
};

/// The bottle. Soon after it touches a baby's mouth it tilts, and the baby drinks.
class Milk : public InteractableObject {
 public:
  DECLARE_TYPE(Milk, InteractableObject);

  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;
  void ActionUp(Vec3 pointer) override;
  void StartDrink();
  void StopDrink();

  bool m_InTrigger = false;
  Handle<Baby> m_Baby;

 private:
  void Show(BabyEmotion emotion);

  Handle<SootherSnapperHolder> mouth_;
};

}  // namespace game
