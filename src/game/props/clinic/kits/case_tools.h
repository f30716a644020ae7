#pragma once

#include "game/world/holders/snapper.h"

// The marks of the tools that belong in a kit or a bag.
namespace game {

/// A tool that fits the first-aid kit.
class InMedKitPosition : public Snapper {
 public:
  DECLARE_TYPE(InMedKitPosition, Snapper);

  void OnCreate() override { m_InitRotation = Owner().LocalEuler(); }
  void OnReleased(SnapperHolder& holder) override;

  Vec3 m_RotateOffset;  ///< How it lies in a case.

 private:
  Vec3 m_InitRotation;
};

/// A stethoscope, which coils up again as it is put away.
class InMedKitPositionHeartBeatTool : public InMedKitPosition {
 public:
  DECLARE_TYPE(InMedKitPositionHeartBeatTool, InMedKitPosition);

  void OnSnapped(SnapperHolder& holder) override;
};

/// A tool that fits the doctor's bag too.
class InMedicineBagPosition : public InMedKitPosition {
 public:
  DECLARE_TYPE(InMedicineBagPosition, InMedKitPosition);
};

/// Notes a pose for its thing inside a bag.
class InBagPosition : public Component {
 public:
  DECLARE_TYPE(InBagPosition, Component);

  Vec3 m_Position, m_Rotation;
};

}  // namespace game
