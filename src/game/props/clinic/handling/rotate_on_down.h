#pragma once

#include "game/world/objects/interactable_object.h"

namespace game {

/// Tilts its thing while it is held.
class RotateOnDown : public InteractableObject {
 public:
  DECLARE_TYPE(RotateOnDown, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  Vec3 m_Rotation;
  bool m_SmoothRotation = false;
  bool m_RotateBack = false;  ///< When it is dropped; what takes it keeps the tilt.

 private:
  void TurnTo(Vec3 degrees);

  Vec3 m_InitRotation;
};

}  // namespace game
