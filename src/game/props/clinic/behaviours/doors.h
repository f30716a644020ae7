#pragma once

// Doors that a press swings or slides. What lies behind one can be reached only while it is open.

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/world/audio/play_on.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {

/// Hands whatever below `inside` is held or falling over to the floor, so that it is not shut in with the
/// rest. `shut` then closes the place, and what was falling finds new ground.
void ShutWithoutTrapping(SceneObject& inside, const std::function<void()>& shut);

/// Runs `tween` afresh over the whole way: from `home` to `away` if `outwards`, or else back.
template <class Tween>
void RunBetween(Tween& tween, Vec3 home, Vec3 away, bool outwards) {
  tween.from = outwards ? home : away;
  tween.to = outwards ? away : home;
  tween.Reset();
  tween.SetEnabled(true);
}

/// Base of the doors that swing by a tween, and bang when they arrive back.
class HingedDoor : public InteractableObject {
 public:
  DECLARE_TYPE(HingedDoor, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;

  bool m_Open = false;
  AudioClipPtr m_SoundOpen, m_SoundClose;
  Handle<AudioSource> m_Audio;

 protected:
  /// Brings the colliders in line with `m_Open`.
  virtual void SwitchInside() = 0;
  virtual Handle<UITweener> Swing() const { return GetComponent<UITweener>(); }
};

/// The fridge's door, hinged on the left. Its touch area follows it.
class FridgeDoor : public HingedDoor {
 public:
  DECLARE_TYPE(FridgeDoor, HingedDoor);

  Handle<BoxCollider> m_Collider;
  Handle<TweenRotation> m_RotateTween;
  Handle<SceneObject> m_ShelfColliders;

 private:
  void SwitchInside() override;
  Handle<UITweener> Swing() const override { return m_RotateTween; }
};

/// A cupboard's single door, with two shelves behind it.
class ShelvesDoorTwoColl : public HingedDoor {
 public:
  DECLARE_TYPE(ShelvesDoorTwoColl, HingedDoor);

  Handle<Collider> m_Coll1, m_Coll2;

 private:
  void SwitchInside() override;
};

/// One wing of a cupboard. The inside can be reached while either is open.
class ShelvesDoubleDoor : public HingedDoor {
 public:
  DECLARE_TYPE(ShelvesDoubleDoor, HingedDoor);

  Handle<Collider> m_Coll;
  Handle<ShelvesDoubleDoor> m_OtherDoor;

 private:
  void SwitchInside() override;
};

/// A door that starts unturned, and that a press turns to `m_OpenRotation` and back.
class ToggleDoors : public InteractableObject {
 public:
  DECLARE_TYPE(ToggleDoors, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ToggleDoor(bool opened);

  Vec3 m_OpenRotation;
  Handle<TweenRotation> m_OpenTween;
  bool m_IsOpened = true;
};

/// A pane that slides by its own tween.
class GlassDoorSound : public InteractableObject {
 public:
  DECLARE_TYPE(GlassDoorSound, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;

  AudioClipPtr m_SoundOn, m_SoundOff;
  Handle<AudioSource> m_Audio;
  bool m_Toggle = false;
};

/// A board that a press slides out and in.
class Shelf : public InteractableObject {
 public:
  DECLARE_TYPE(Shelf, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;

  Handle<TweenLocalPosition> m_Tween;
  bool m_Opened = false;
};

}  // namespace game
