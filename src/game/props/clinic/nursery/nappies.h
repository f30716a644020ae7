#pragma once

#include "game/props/clinic/nursery/baby.h"
#include "game/world/holders/holder_variants.h"

namespace game {

/// A nappy. It shows its child "Pressed" while a finger or a `DiapersSnapperHolder` has it, and otherwise
/// "Packed". Its `Snapper` must come before it, so that it knows at a release whether it has been taken.
class Diapers : public GravityObject {
 public:
  DECLARE_TYPE(Diapers, GravityObject);

  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  void PackItUp();
  void EnableColliders(bool value);

 private:
  void ShowPacked(bool packed);
};

/// What a baby's two nappy places share: a new nappy pushes the old one off, and the baby smiles.
template <class Holder>
class NappyPlace : public Holder {
 public:
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;
  void OnSnapped(Snapper& nappy) override;

  Handle<Baby> m_Baby;

 protected:
  bool CanTake(const Snapper& /*nappy*/) const override { return true; }
  void SnapDelegate(Snapper& nappy, bool init) override;
  void ReleaseSnap(Snapper& nappy) override;
  virtual void PushOff(Snapper& nappy);

 private:
  void TweenMountDown(GravityObject& nappy);
};

extern template class NappyPlace<SnapperHolder>;
extern template class NappyPlace<RotatingSnapperHolder>;

/// The baby's child "DiapersHolder". It takes a nappy only while the baby is in no holder, and no finger can
/// take that off again.
class DiapersSnapperHolder : public NappyPlace<SnapperHolder> {
 public:
  DECLARE_TYPE(DiapersSnapperHolder, SnapperHolder);

  void OnSnapped(Snapper& nappy) override;
  void OnReleased(Snapper& nappy) override;
  /// Lets the nappy fall, if there is one.
  void DropNappy();

 protected:
  void AddSnappEvent(Snapper& nappy) override;
  void PushOff(Snapper& nappy) override;
};

/// A place for pants that are pulled on and off, wherever the baby is.
class PampersSnapperHolder : public NappyPlace<RotatingSnapperHolder> {
 public:
  DECLARE_TYPE(PampersSnapperHolder, RotatingSnapperHolder);
};

}  // namespace game
