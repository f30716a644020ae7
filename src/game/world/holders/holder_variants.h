#pragma once

#include "game/world/holders/snapper_holder.h"

namespace game {

/// A holder with a reach of its own, whose thing stays its child, without gravity, after it is picked up.
class SnapperHolderDistance : public SnapperHolder {
 public:
  DECLARE_TYPE(SnapperHolderDistance, SnapperHolder);

  float m_MinDistance = 1;

 protected:
  void SnapDelegate(Snapper& thing, bool init) override;

 private:
  void PickUp(Snapper& thing);
};

/// A holder that stands its thing upright.
class SnapperHolderRotate : public SnapperHolder {
 public:
  DECLARE_TYPE(SnapperHolderRotate, SnapperHolder);

  void OnSnapped(Snapper& thing) override;
};

/// A holder that takes its thing at once and turns it as it is turned itself. Its offsets are local.
class RotatingSnapperHolder : public SnapperHolder {
 public:
  DECLARE_TYPE(RotatingSnapperHolder, SnapperHolder);

 protected:
  void MoveToHolder(SceneObject& thing, Vec3 offset, bool fast) override;
};

}  // namespace game
