#pragma once

#include "game/props/clinic/liquids/liquid_container.h"
#include "game/world/characters/condition_type.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Character;
class CharacterTrigger;
class MovingObject;

/// A component of a food that heals whoever eats it.
class IMedicine {
 public:
  virtual ConditionType HealType() const = 0;

 protected:
  virtual ~IMedicine() = default;
};

/// Marks a component of a thing for which a mouth opens, although it is neither food nor a toothbrush.
class IToothTool {
 protected:
  virtual ~IToothTool() = default;
};

/// Shows the mouth picture that the mouth's animation asks for.
class CharacterMouth : public Component {
 public:
  DECLARE_TYPE(CharacterMouth, Component);

  void SetMouthSprite(int id);

  Handle<Character> m_Character;

 private:
  Handle<SpriteRenderer> m_Renderer;
};

/// On the head: opens the mouth for food, toothbrushes and tooth tools, and eats the food that is let go
/// there.
class MouthOpen : public InteractableObject {
 public:
  DECLARE_TYPE(MouthOpen, InteractableObject);
  MouthOpen() { m_CanOrder = false; }

  void OnStart() override;
  void OnContactEnter(Collider& other) override;
  void OnContactStay(Collider& other) override;
  void OnContactExit(Collider& other) override;

  Handle<Character> m_Character;

 private:
  void OpenFor(MovingObject& thing, float delay);
  void DelayedOpen();
  void CloseAfter(MovingObject& thing);
  void Eat(MovingObject& food);
  void Swallow(SceneObject& food);
  void Forget();

  Handle<InteractableObject> m_InTriggerObject;
  bool m_StillInTrigger = false;
  Handle<SceneObject> m_Food;
  bool m_HadFood = false;
};

/// On the head: drinks from cups.
class FillableMouth : public LiquidContainer {
 public:
  DECLARE_TYPE(FillableMouth, LiquidContainer);
  FillableMouth() {
    m_CanOrder = false;
    m_IsMouth = true;
  }

  void StartPour() override;
  void EndPour() override;
  void SetWaterLevel(float) override {}
};

/// Says who would eat a food. The kitchen keeps it up to date; mouths do not ask.
class CanEatFood : public Component {
 public:
  DECLARE_TYPE(CanEatFood, Component);

  bool CanEat(Handle<Character> character) const;

  bool m_Eatable = true;
  std::vector<Handle<Character>> m_CharacterLikeEat, m_CharactersWontEat;
};

}  // namespace game
