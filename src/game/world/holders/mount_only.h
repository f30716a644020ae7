#pragma once

#include "game/world/objects/contact_recheck.h"
#include "game/world/objects/custody.h"
#include "game/world/objects/interactable_object.h"

namespace game {

/// An attachment that fixes itself to the nearest fitting object when it is let go, such as money on a
/// counter.
class MountOnly : public InteractableObject, public IKeeper {
 public:
  DECLARE_TYPE(MountOnly, InteractableObject);

  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  void OnContactEnter(Collider& other) override;
  void OnContactStay(Collider& other) override;
  void OnContactExit(Collider& other) override;
  void LetGoOf(SceneObject& thing) override;

  virtual void ApplyMountVisual();
  virtual void ResetVisual() {}

  std::vector<std::string> m_AvailableTags;
  float m_MinDistance = 1;
  bool m_IsUnmountable = false;             ///< A press takes it off again.
  Vec3 m_Position, m_Rotation, m_Scale{1};  ///< Its pose on the target.

  bool m_IsMounted = false;
  Handle<SceneObject> m_CurrentMount;
  std::vector<Handle<SceneObject>> m_Targets;

 protected:
  virtual void SetClosestTarget();
  virtual bool CanAddToTarget(SceneObject& target);
  bool IsTarget(const SceneObject& object) const;

 private:
  ContactRecheck m_Timer{1};
};

}  // namespace game
