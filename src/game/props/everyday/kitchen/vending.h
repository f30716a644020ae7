#pragma once

// The vending machine's rows of drinks and its shelves of snacks.

#include "game/world/lasting_routine.h"
#include "game/world/objects/gravity_object.h"

namespace engine {
class Animator;
}

namespace game {

/// Three drinks, one behind the other. Each press drops the front one into the tray.
class DrinkBoxGroup : public InteractableObject {
 public:
  DECLARE_TYPE(DrinkBoxGroup, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;

  CustomSoundType m_Sound = CustomSoundType::Null;
  std::vector<Handle<SceneObject>> m_Drinks;  ///< Those that are left, front first.
  Handle<SceneObject> m_DropTarget;
  bool m_RotateBack = true;  ///< A drink turns upright when it is picked out of the tray.

 private:
  Routine Animate();
  void CreateDrink();
  void AnimateFalling(GravityObject& g);
  void TurnUprightWhenTaken(GravityObject& drink, float seconds);
  Vec3 GetRandomOffset() const;

  Handle<Animator> m_MainAnim;
  bool m_CanCreate = true;
  float m_RandomWidth = 0.15f, m_RandomHeight = 0;
  std::vector<Vec3> places_;
  LastingRoutine giving_;
};

/// Replaces its child "Foods" with a full one if its rows are bare when the child comes to the floor.
class WendingResuply : public Component {
 public:
  DECLARE_TYPE(WendingResuply, Component);

  void OnActivated() override;

  Handle<SceneObject> m_InnerReff;
};

}  // namespace game
