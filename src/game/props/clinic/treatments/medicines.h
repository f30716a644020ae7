#pragma once

#include "game/props/clinic/handling/head_treatment.h"
#include "game/world/characters/condition_type.h"
#include "game/world/characters/mouths.h"
#include "game/world/objects/interactable_object.h"

// Drops and pills, and the packaging that they come out of.
namespace game {

class MovingObject;

/// Cures the flu of a head that it is held against for two seconds.
class NoseDrops : public InteractableObject {
 public:
  DECLARE_TYPE(NoseDrops, InteractableObject);

  void OnContactEnter(Collider& other) override { treatment_.OnContactEnter(other); }
  void OnContactExit(Collider& other) override { treatment_.OnContactExit(other); }
  void ActionStay(Vec3 pointer) override;

 private:
  HeadTreatment treatment_{ConditionType::Flu, 2};
};

/// Base of what can be carried about, and gives up its content at a tap, unless a hand has it.
class Packaging : public InteractableObject {
 public:
  DECLARE_TYPE(Packaging, InteractableObject);

  void OnStart() override;
  bool CanClick() override;
  void ActionClick(Vec3 pointer) override;

 protected:
  virtual void Open() = 0;

 private:
  Handle<MovingObject> m_MovingObject;
};

/// A blister strip. Its children are its pills, and each tap pops the first.
class MedsLeaf : public Packaging {
 public:
  DECLARE_TYPE(MedsLeaf, Packaging);

  float m_PopOffsetY = 0.3f;

 private:
  void Open() override;
};

/// A pill. Its `TweenScale` calls `Explode` once it has popped out of its strip.
class MedsPill : public InteractableObject, public IMedicine {
 public:
  DECLARE_TYPE(MedsPill, InteractableObject);

  /// Makes it a loose thing, which falls.
  void Explode();
  ConditionType HealType() const override { return m_HealType; }

  Vec3 m_Scale{1};
  ConditionType m_HealType = ConditionType::Flu;
};

/// A pack that swells at a tap, by its `TweenScale`, which then calls `Explode`.
class OpenablePack : public Packaging {
 public:
  DECLARE_TYPE(OpenablePack, Packaging);

  /// The pack is gone, and its content falls.
  void Explode();

  Handle<SceneObject> m_Object;  ///< The content, inactive until then.
  Vec3 m_Scale{1};               ///< The content's, once it is out.

 private:
  void Open() override;
};

}  // namespace game
