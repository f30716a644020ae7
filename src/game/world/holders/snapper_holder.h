#pragma once

#include "game/world/holders/snapper.h"
#include "game/world/objects/contact_recheck.h"

namespace game {

/// A place that takes one matching thing when it is let go nearby, and keeps it until it is pressed again.
class SnapperHolder : public InteractableObject {
 public:
  DECLARE_TYPE(SnapperHolder, InteractableObject);

  void OnStart() override;
  void OnContactEnter(Collider& other) override;
  void OnContactStay(Collider& other) override;
  void OnContactExit(Collider& other) override;

  virtual void OnSnapped(Snapper& thing) { thing.OnSnapped(*this); }
  virtual void OnReleased(Snapper& thing) { thing.OnReleased(*this); }

  /// Takes `thing` as if it had been let go here.
  void SimulateSnap(Snapper& thing);
  /// Puts `thing` back into the world without `OnReleased`.
  void RemoveSnapDelegateP(Snapper& thing);
  /// The whole of a release, as at a press or at `LetGo`.
  virtual void GiveUp(Snapper& thing);

  /// Ties a holder that can be moved to what its occupant is tied to, until `Untether`.
  void TetherLike(const GravityObject& occupant);
  void Untether();

  std::vector<std::string> m_SnapTags;
  std::string m_SnapName;          ///< What it takes if there are no tags.
  float m_minDistance = 1;         ///< Its reach, from pivot to pivot.
  Vec3 m_MyOffset;                 ///< Where the thing's foot point comes to rest, in world units.
  float m_TransitionSpeed = 0.4f;  ///< Seconds of the glide.
  CustomSoundType m_SnapSound = CustomSoundType::SnapSound;
  bool m_HasEffect = false;
  ParticleType m_Effect = ParticleType::ClothesWear;
  bool m_EnableGravity = true;  ///< What a released thing gets.

  bool m_HoldingObject = false;
  Handle<Snapper> m_SnapObject;  ///< One that is authored is taken at the start, silently.

 protected:
  /// Offers the place to a thing that is being dragged.
  virtual void AddSnappEvent(Snapper& thing);
  /// Asked when the offer is taken up. Not while it is occupied, nor what the holder itself is part of.
  virtual bool CanTake(const Snapper& thing) const;
  virtual void RemoveSnapDelegate(Snapper& thing);
  virtual void ReleaseSnap(Snapper& thing);
  virtual void SnapDelegate(Snapper& thing, bool init);
  virtual void MoveToHolder(SceneObject& thing, Vec3 offset, bool fast);
  virtual void PlaySnapSound();
  virtual void PlayEffect();

  bool HasChild(const SceneObject& object) const { return object.Parent() == &Owner(); }
  /// By tag, or else by name.
  bool Matches(const SceneObject& object) const;
  /// The snapper of `other`, if it matches and is pressed.
  Handle<Snapper> PressedMatch(const Collider& other) const;
  /// Where `thing` is when its foot point is at `offset`, just in front of the holder.
  Vec3 PlaceFor(SceneObject& thing, Vec3 offset) const;
  /// Lets a thing that has just been picked out snap straight back.
  void OfferAgain(Snapper& thing);

  bool m_SkippedStartSnap = true;

 private:
  ContactRecheck m_Timer{0.5f};
  bool tethered_ = false;
};

}  // namespace game
