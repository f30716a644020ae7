#pragma once

#include "game/world/objects/contact_recheck.h"
#include "game/world/objects/interactable_object.h"

namespace engine {
class Material;
}

// Jugs and glasses that pour as soon as they are close, and that the drinks machines fill. They do not mix
// with `LiquidContainer`s.
namespace game {

/// A pourer or a glass. It keeps a level; its subclasses show it.
class FillWaterToGlass : public InteractableObject {
 public:
  DECLARE_TYPE(FillWaterToGlass, InteractableObject);

  void OnStart() override;
  void ActionStay(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  void OnContactEnter(Collider& other) override;
  void OnContactStay(Collider& other) override;
  void OnContactExit(Collider& other) override;

  /// A pourer starts or stops filling this one.
  virtual void StartPour() {}
  virtual void EndPour() {}
  virtual void FindMaterial() {}
  /// Adds to the level.
  virtual void SetWaterLevel(float delta) { m_Value = Clamp01(m_Value + delta); }
  virtual void SetColor(Color /*color*/) {}
  /// True the first time since the partner was last out of reach.
  bool IsCloseTrigger() { return !std::exchange(m_Distance, true); }

  float m_Value = 0;  ///< From 0 to 1.
  bool m_CanRecieveWater = false;
  bool m_CanGiveWater = false;
  std::shared_ptr<Material> m_Material;
  Handle<FillWaterToGlass> m_Glass;  ///< The partner.
  bool m_Entered = false;
  bool m_Distance = false;  ///< Pouring has begun on this approach.

 private:
  bool CanServe(const Component& other) const;
  void BeginPouring();
  void Pour();
  void StopPouring();
  void ForgetGlass();

  Handle<SceneObject> m_Source;  ///< The sound of water.
  ContactRecheck m_ColliderTimer{1};
};

/// A cup in which the sprite "PotWater" rises, from where it is authored to `m_Full`.
class FillableWater : public FillWaterToGlass {
 public:
  DECLARE_TYPE(FillableWater, FillWaterToGlass);

  void OnCreate() override;
  void SetWaterLevel(float delta) override;
  void SetColor(Color color) override;

  Vec3 m_Full;

 private:
  Handle<SceneObject> m_Water;
  Vec3 m_Empty;
};

/// A glass whose child "PotWater" shows the level by its material.
class FillableWaterGlass : public FillWaterToGlass {
 public:
  DECLARE_TYPE(FillableWaterGlass, FillWaterToGlass);

  void FindMaterial() override;
  void SetWaterLevel(float delta) override;
  void SetColor(Color color) override;
};

}  // namespace game
