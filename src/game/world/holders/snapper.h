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
  /// The holder that has it now, if any.
  Handle<SnapperHolder> Holder() const;

  /// The holder that has it. A seat goes on being named by the person who has left it, until they sit down
  /// elsewhere: ask `Holder` whether it is held.
  Handle<SnapperHolder> m_Parent;
  Vec3 m_Offset;  ///< Added to the holder's `m_MyOffset`.
};

/// A snapper that goes back to its own floor when it is pressed.
class FlagSnapper : public Snapper {
 public:
  DECLARE_TYPE(FlagSnapper, Snapper);

  void ActionDown(Vec3 pointer) override;
};

}  // namespace game
