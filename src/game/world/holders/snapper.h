#pragma once

#include "game/world/objects/custody.h"
#include "game/world/objects/interactable_object.h"

namespace game {

class SnapperHolder;

/// Lets a `SnapperHolder` take its object.
class Snapper : public InteractableObject, public IKeeper {
 public:
  DECLARE_TYPE(Snapper, InteractableObject);

  virtual void OnSnapped(SnapperHolder& /*holder*/) {}
  virtual void OnReleased(SnapperHolder& /*holder*/) {}
  void LetGoOf(SceneObject& thing) override;

  Handle<SnapperHolder> m_Parent;  ///< The holder that has it.
  Vec3 m_Offset;                   ///< Added to the holder's `m_MyOffset`.
};

/// A snapper that goes back to its own floor when it is pressed.
class FlagSnapper : public Snapper {
 public:
  DECLARE_TYPE(FlagSnapper, Snapper);

  void ActionDown(Vec3 pointer) override;
};

}  // namespace game
