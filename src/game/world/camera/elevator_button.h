#pragma once

#include "game/world/objects/interactable_object.h"

namespace game {

/// A button in the elevator's cabin, which sends it to one floor.
class ElevatorButton : public InteractableObject {
 public:
  DECLARE_TYPE(ElevatorButton, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  void SwitchFloor();
  /// The floor that it sends the cabin to.
  int Floor() const { return m_FloorNumber; }

 private:
  void ShowPressed(bool pressed);

  int m_FloorNumber = 0;
  Vec3 m_OnPosition, m_OffPosition;  ///< Local.
  Handle<Component> m_Outline;
  std::shared_ptr<AudioClip> m_Sound;
};

}  // namespace game
