#pragma once

#include "engine/particles/particle_system.h"
#include "game/world/objects/interactable_object.h"

namespace game {

/// One row of a food machine's table: a food, known by its picture, and what it turns into.
struct ChangableObject {
  DECLARE_TYPE(ChangableObject);

  bool IsInputEqual(const SceneObject& g) const;
  /// The outputs take turns.
  Handle<SceneObject> GetOutput();

  std::string Name;  ///< For the reader of the table.
  SpritePtr m_Input;
  std::vector<Handle<SceneObject>> m_Outputs;  ///< A copy comes to rest where its original is.
  int m_Index = 0;
};

/// Swallows a food that is let go over it, rumbles, and pushes out another.
class FoodExchanger : public InteractableObject {
 public:
  DECLARE_TYPE(FoodExchanger, InteractableObject);

  void OnStart() override;
  /// The show without any food.
  void ActionClick(Vec3 pointer) override;
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;

  CustomSoundType m_Sound = CustomSoundType::Null;
  std::vector<ChangableObject> m_Changables;
  bool m_CanChange = true;  ///< It is idle.

 private:
  void Receive(SceneObject& food);
  void DestroyObject();
  void AnimateMashine();
  void PlayShow();
  Routine AnimateParticle();
  void CreateObject();

  Handle<ParticleSystem> m_ParticleTop, m_Particles;
  Handle<SceneObject> m_CreateObject, m_CurrentTargetObject;
  Handle<SceneObject> m_DestroyPosition, m_CreatePosition;
};

}  // namespace game
