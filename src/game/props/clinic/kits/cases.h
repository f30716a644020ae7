#pragma once

#include "engine/audio/audio_source.h"
#include "game/world/holders/snapper_holder.h"
#include "game/world/mounts/arms_up_mount.h"

// The first-aid kit and the doctor's bag.
namespace game {

/// Base of the holders that take any number of marked tools. Those authored inside are packed at the start.
class ToolCase : public SnapperHolder {
 public:
  DECLARE_TYPE(ToolCase, SnapperHolder);

  void OnStart() override;
  void OnContactEnter(Collider& other) override;

 protected:
  /// The mark of `thing`, if it is a tool for this case.
  virtual Handle<Snapper> MarkOf(const SceneObject& thing) const = 0;
  /// The parent of the packed tools.
  virtual SceneObject& Inside() const { return Owner(); }

  bool CanTake(const Snapper& thing) const override;
  void MoveToHolder(SceneObject& thing, Vec3 offset, bool fast) override;
  void ReleaseSnap(Snapper& thing) override;
};

/// The doctor's bag, which is always open.
class MedicineBag : public ToolCase {
 public:
  DECLARE_TYPE(MedicineBag, ToolCase);

 private:
  Handle<Snapper> MarkOf(const SceneObject& thing) const override;
};

/// Lets a hand carry the first-aid kit, and has the kit's two looks.
class MedKitMount : public ArmsUpMount {
 public:
  DECLARE_TYPE(MedKitMount, ArmsUpMount);

  void ApplyMountVisual(CharacterTrigger& trigger) override;
  void ShowCarried(bool carried);

  Handle<SceneObject> m_MountObject;                  ///< Its look while it is carried.
  std::vector<Handle<SceneObject>> m_UnMountObjects;  ///< Its look while it lies.
};

/// The first-aid kit, which a tap opens and shuts. It goes ahead of its `MedKitMount`, so that it sees an
/// offer to a hand before the hand has taken it up.
class MedKit : public ToolCase {
 public:
  DECLARE_TYPE(MedKit, ToolCase);

  void OnActivated() override { ShowLid(); }
  void ActionDown(Vec3 pointer) override;
  void ActionClick(Vec3 pointer) override;

  void LiftUp();
  void LayDown();

  bool m_Open = false;
  bool m_LiftedUp = false;
  AudioClipPtr m_SoundOn, m_SoundOff;

 private:
  Handle<Snapper> MarkOf(const SceneObject& thing) const override;
  SceneObject& Inside() const override { return *Owner().Find("SnapParent"); }
  bool CanTake(const Snapper& thing) const override { return m_Open && Base::CanTake(thing); }
  void ShowLid();
};

}  // namespace game
