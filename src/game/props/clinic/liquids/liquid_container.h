#pragma once

#include "game/world/objects/contact_recheck.h"
#include "game/world/objects/interactable_object.h"

namespace engine {
class Material;
}

namespace game {

class RotateOnDown;

/// A component of a thing that a dispenser hands out.
class IDispensed {
 public:
  /// It has not been taken yet.
  virtual bool IsInDispenser() const = 0;

 protected:
  virtual ~IDispensed() = default;
};

/// A cup, bottle, bag or mouth. Held against another, or under a tap, it decides once what to do and then
/// moves a full level a second. The child "PotWater" shows the liquid, and a child "Tip" is a spout that must
/// be aimed.
class LiquidContainer : public InteractableObject {
 public:
  DECLARE_TYPE(LiquidContainer, InteractableObject);
  /// Only containers of one type pour into each other.
  enum class LiquidType { Food, Medical };

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionStay(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  void OnContactEnter(Collider& other) override;
  void OnContactStay(Collider& other) override;
  void OnContactExit(Collider& other) override;

  /// A held container starts to give this one a drink, or stops pouring.
  virtual void StartPour() {}
  virtual void EndPour() {}
  virtual void FindMaterial();
  /// Adds to the level.
  virtual void SetWaterLevel(float delta);
  virtual void SetColor(Color color);
  /// None for a container that shows no liquid.
  std::optional<Color> GetColor() const;

  Vec3 RestRotation() const;
  void RotateToIdle();
  /// True the first time since the partner was last out of reach.
  bool IsCloseTrigger() { return !std::exchange(m_Distance, true); }

  LiquidType m_Type = LiquidType::Food;
  float m_Value = 0;               ///< From 0 to 1.
  bool m_CanRecieveWater = false;  ///< Others, and taps, may pour into it.
  bool m_CanGiveWater = false;     ///< Others may take from it.
  bool m_CanTakeWater = false;     ///< It may take from others.
  bool m_CanSpillWater = false;    ///< It may pour into others.
  bool m_Drinkable = false;
  bool m_IsMouth = false;
  bool m_IsBloodBag = false;      ///< It has two chambers.
  bool m_RotateToTarget = false;  ///< It tilts towards the partner.
  float m_GroundRotation = 0;

  std::shared_ptr<Material> m_Material;
  Handle<LiquidContainer> m_Other;  ///< The partner; under a tap, itself.
  bool m_Entered = false;
  bool m_Distance = false;
  std::string m_ActionToDo;  ///< "Drink", "Take", "Give", "Fill", or empty.

 protected:
  /// Every frame in which a container of this object is at its partner, with the colour that it then has.
  virtual void OnLiquidColor(Color /*color*/) {}

 private:
  bool IsCloseEnough() const;
  bool IsSpoutOverPartner() const;
  void CheckWhatToDo();
  std::string ChooseAction() const;
  void PassColor();
  void MoveLiquid();
  void Disengage();
  void PlayWaterSound(bool on);
  void RotateToClicked();
  void RotateToTarget();
  void TurnTo(Vec3 degrees);

  std::shared_ptr<Material> m_Blood1, m_Blood2;
  Handle<Collider> m_OtherC;
  Handle<RotateOnDown> m_Rotation;
  Handle<SceneObject> m_Tip;
  Handle<SceneObject> m_Source;  ///< The sound of water.
  float m_Timer = 0;
  ContactRecheck m_ColliderTimer{1};
};

}  // namespace game
