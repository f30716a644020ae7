#pragma once

#include "game/world/mounts/mount_type.h"
#include "game/world/objects/contact_recheck.h"
#include "game/world/objects/interactable_object.h"

namespace game {

class ArmsUpMount;
class Character;
class MountRefactor;

/// A part of a character that puts on, or takes hold of, what is let go over it. It can wear things of
/// several kinds at once, but remembers only the newest.
class CharacterTrigger : public InteractableObject {
 public:
  DECLARE_TYPE(CharacterTrigger, InteractableObject);
  static constexpr int kRightHandLayer = 2, kLeftHandLayer = 3;
  CharacterTrigger() { m_CanOrder = false; }

  void OnStart() override;
  void OnActivated() override;
  void OnFrame() override;
  void OnContactEnter(Collider& other) override;
  void OnContactStay(Collider& other) override;
  void OnContactExit(Collider& other) override;

  /// Puts `mount` on as if the child had let it go here.
  void PutOn(MountRefactor& mount);
  /// Whether letting `mount` go here would put it on.
  bool Takes(MountRefactor& mount);
  /// Whether it wears nothing that `mount` would take the place of.
  bool IsFreeFor(const MountRefactor& mount) const;
  /// Drops the current mount to the ground, unless `next` can be worn beside it. It stays `m_MountedObject`.
  virtual void RemoveCurrentMount(Handle<MountRefactor> next, bool call_from_self);
  /// Takes `mount` off and leaves it where it is.
  void ReleaseObject(Handle<MountRefactor> mount, bool force);

  bool IsLeft() const { return Name().find("Left") != std::string::npos; }
  /// Turns the child "Hand" over, if there is one.
  void FlipHand(bool flipped);

  Handle<Character> m_Parent;
  std::vector<MountType> m_AvailableTypes;
  Handle<MountRefactor> m_MountedObject;  ///< One that is authored is put on at the start, silently.
  /// Its reach, from pivot to pivot: how near a mount let go must be for it to be put on.
  float m_minDistance = 1;

  int m_HandLayer = 0;               ///< By its name; 0 for what is no hand.
  Handle<ArmsUpMount> m_HandTarget;  ///< What the hand reaches for, or holds up.
  float m_CurrentHandWeight = 0, m_HandWeightTarget = 0;

 protected:
  virtual void MountObject(Handle<MountRefactor> mount, bool play_expression);
  virtual void TweenMountDown(SceneObject& thing, Vec3 offset);
  /// Makes another trigger drop and forget its mount.
  static void Empty(Handle<CharacterTrigger> other);

 private:
  /// Whether it wears things of the kind of `mount`, and `mount` would be worn by it.
  bool Fits(MountRefactor& mount);
  /// Whether `mount` would pose the wearer, who is posed already.
  bool IsPosedOtherwise(const MountRefactor& mount) const;
  void Offer(MountRefactor& mount);
  void AddTakeOffHandler(MountRefactor& mount);
  void ReleaseOtherTethers(const MountRefactor& mount);
  void TakeOff(MountRefactor& mount, Handle<SceneObject> new_parent);
  void AimHand();
  void ShowHandWeight();

  ContactRecheck m_Timer{0.6f};
};

/// The chest. What it takes empties both hands.
class CharacterTriggerBody : public CharacterTrigger {
 public:
  DECLARE_TYPE(CharacterTriggerBody, CharacterTrigger);

  void RemoveCurrentMount(Handle<MountRefactor> next, bool call_from_self) override;
};

/// A hand. What it takes empties the chest.
class CharacterTriggerHand : public CharacterTrigger {
 public:
  DECLARE_TYPE(CharacterTriggerHand, CharacterTrigger);

  void RemoveCurrentMount(Handle<MountRefactor> next, bool call_from_self) override;
};

/// The head, which tools know by this class.
class HatTrigger : public CharacterTrigger {
 public:
  DECLARE_TYPE(HatTrigger, CharacterTrigger);
};

}  // namespace game
