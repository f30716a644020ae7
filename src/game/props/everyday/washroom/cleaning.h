#pragma once

// Getting rid of things.

#include "game/props/clinic/handling/rubbing_noise.h"
#include "game/world/objects/interactable_object.h"

namespace game {

/// Base of the bins. What is let go over one shrinks, moves to its child "MovePosition", sinks to
/// "MovePosition2" and is gone.
class Bin : public InteractableObject {
 public:
  DECLARE_TYPE(Bin, InteractableObject);

  void OnStart() override;
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;

 protected:
  virtual bool Accepts(const GravityObject& thing) const = 0;
  virtual void MoveToMashine(Handle<SceneObject> g);
  virtual void Digest(SceneObject& g);

 private:
  void PreMoveToMashine(Handle<SceneObject> g);

  Handle<SceneObject> m_PreInMashinePosition, m_InMashinePosition;
};

/// The cabin's bin, for toilet paper only.
class WC_Trash : public Bin {
 public:
  DECLARE_TYPE(WC_Trash, Bin);

 protected:
  bool Accepts(const GravityObject& thing) const override;
};

/// Swallows whatever has `m_CanRecycle`. Its child "RecyclingBin" may have a clip to gulp with.
class RecyclingBin : public Bin {
 public:
  DECLARE_TYPE(RecyclingBin, Bin);

 protected:
  bool Accepts(const GravityObject& thing) const override;
  void MoveToMashine(Handle<SceneObject> g) override;
  void Digest(SceneObject& g) override;
};

/// Fades a stain, which is an object named "Fallen", at each stroke, and swishes louder the faster it goes.
class Broom : public InteractableObject {
 public:
  DECLARE_TYPE(Broom, InteractableObject);

  void OnContactEnter(Collider& other) override;
  void ActionDown(Vec3 pointer) override;
  void ActionStay(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

 private:
  RubbingNoise swish_{0.5f, 1};
};

}  // namespace game
