#pragma once

#include "game/world/objects/contact_recheck.h"
#include "game/world/objects/interactable_object.h"

namespace game {

class Character;
class CharacterTrigger;
class MountRefactor;

/// The whole of what shows of a person. A thing let go over it, which one of the person's own triggers would
/// put on and wears nothing in its place, goes to the nearest such trigger: a bandage let go over a boy's
/// chest goes onto his sore arm. It takes only what would otherwise fall, since it stands far behind the
/// person and any other place that is in reach is nearer.
class FigureTrigger : public InteractableObject {
 public:
  DECLARE_TYPE(FigureTrigger, InteractableObject);
  FigureTrigger() { m_CanOrder = false; }

  void OnStart() override;
  void OnContactEnter(Collider& other) override;
  void OnContactStay(Collider& other) override;
  void OnContactExit(Collider& other) override;

  /// The trigger that would put `mount` on if it were let go now, or none if it is not over the person.
  Handle<CharacterTrigger> PlaceFor(MountRefactor& mount) const;

  Handle<Character> m_Parent;
  /// Its reach, from pivot to pivot; what is let go must also be over what the person draws.
  float m_minDistance = 3;

 private:
  void Offer(MountRefactor& mount);
  void HandOn(MountRefactor& mount);
  bool IsOver(const MountRefactor& mount) const;

  std::vector<Handle<CharacterTrigger>> m_Triggers;
  ContactRecheck m_Timer{0.6f};
};

}  // namespace game
