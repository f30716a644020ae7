/*
 * Finds the objects of the "Game" scene that can take a thing, and tells what each would take and
 * what it has. An object counts as a place by its components alone: a holder, a character's
 * trigger or a person's figure. `Accepts` foretells what letting go would do, while `HasTaken` and
 * `OccupantOf` read the links that the game has set since. Nothing is remembered between calls, so
 * each answer holds for the scene as it is at that moment.
 */
#include "tools/playtest/aim/places.h"

#include "engine/base/demangle.h"
#include "engine/scene/scenes.h"
#include "game/world/characters/character.h"
#include "game/world/characters/character_trigger.h"
#include "game/world/characters/figure_trigger.h"
#include "game/world/holders/snapper_holder.h"
#include "game/world/mounts/animating_mount.h"
#include "tools/playtest/monkey/wants.h"

namespace playtest {
namespace {

using namespace game;

bool IsInStrip(const SceneObject& object) {
  const auto character = object.GetComponentInParent<Character>(Inactive::Include);
  return character && character->m_InGUI;
}

// The first match decides what kind of place an object is, so one with both a holder and a trigger
// counts as a holder. Null means that it is no place.
const Component* PlaceComponent(const SceneObject& place) {
  if (const auto holder = place.GetComponent<SnapperHolder>()) return holder.Get();
  if (const auto trigger = place.GetComponent<CharacterTrigger>()) return trigger.Get();
  if (const auto figure = place.GetComponent<FigureTrigger>()) return figure.Get();
  return nullptr;
}

}  // namespace

std::vector<Handle<SceneObject>> PlacesToAim() {
  const Scene* hospital = Scenes::Find("Game");
  if (!hospital) throw Failure("the hospital is not loaded");
  std::vector<Handle<SceneObject>> places;
  for (const Handle<SceneObject>& root : hospital->Roots()) {
    for (const auto& component : root->GetComponentsInChildren<InteractableObject>(Inactive::Include)) {
      SceneObject& place = component->Owner();
      // An object can carry several interactable components. Comparing each with the one that
      // makes it a place lists the object once, and drops objects that are no place, for which
      // `PlaceComponent` gives null.
      if (PlaceComponent(place) == component.Get() && !IsInStrip(place) &&
          FloorOf(place) != OrderedObject::kNoFloor)
        places.emplace_back(place);
    }
  }
  return places;
}

std::string KindOf(const SceneObject& place) {
  const Component* component = PlaceComponent(place);
  // `typeid` of the dereferenced pointer names the run-time class, so a kind of holder derived
  // from `SnapperHolder` goes by its own name.
  return component ? TypeName(typeid(*component)) : "";
}

bool SeatsAPerson(const SceneObject& place) {
  const auto holder = place.GetComponent<SnapperHolder>();
  return holder && std::ranges::count(holder->m_SnapTags, "Character") > 0;
}

/// Whether one of the triggers of the person whose figure `place` is would put `thing` on in place of
/// nothing.
bool FigureAccepts(const SceneObject& place, const SceneObject& thing) {
  // Precondition: `place` has a `FigureTrigger`, as `Accepts` has checked before it calls this.
  const Handle<Character> person = place.GetComponent<FigureTrigger>()->m_Parent;
  return person &&
         std::ranges::any_of(person->GetComponentsInChildren<CharacterTrigger>(), [&](const auto& trigger) {
           // The order matters: for a plain trigger `Accepts` is true only if `thing` has a
           // `MountRefactor`, which is dereferenced next without a check.
           return Accepts(trigger->Owner(), thing) &&
                  trigger->IsFreeFor(*thing.GetComponent<MountRefactor>());
         });
}

bool Accepts(const SceneObject& place, const SceneObject& thing) {
  if (place.GetComponent<SnapperHolder>()) return thing.GetComponent<Snapper>() && Wants(place, thing);
  if (place.GetComponent<FigureTrigger>()) return FigureAccepts(place, thing);
  const auto trigger = place.GetComponent<CharacterTrigger>();
  const auto mount = thing.GetComponent<MountRefactor>();
  // Neither may be inside the other: a person carried about must not be put on a trigger of their
  // own body.
  if (!trigger || !mount || place.IsWithin(thing) || thing.IsWithin(place)) return false;
  // What already hangs somewhere on the wearer is refused too, so a person is not offered their
  // own things.
  if (trigger->m_Parent && place.IsWithin(trigger->m_Parent->Owner()) &&
      thing.IsWithin(trigger->m_Parent->Owner()))
    return false;
  // A wearer who is posed takes nothing that would pose it otherwise.
  if (trigger->m_Parent && trigger->m_Parent->m_LockedAnimation && thing.GetComponent<AnimatingMount>())
    return false;
  // Both sides must agree: the trigger lists the mount's type, and the mount itself consents to
  // this trigger.
  return std::ranges::count(trigger->m_AvailableTypes, mount->m_Type) > 0 && mount->CanMount(*trigger);
}

bool HasTaken(const SceneObject& place, const SceneObject& thing) {
  if (const auto holder = place.GetComponent<SnapperHolder>()) {
    // The link is checked from both ends: the holder names the thing, and the thing's snapper
    // names the holder. A link that only one of them still keeps does not count.
    return holder->m_HoldingObject && holder->m_SnapObject && &holder->m_SnapObject->Owner() == &thing &&
           thing.GetComponent<Snapper>()->m_Parent == holder;
  }
  const auto mount = thing.GetComponent<MountRefactor>();
  if (!mount || !mount->m_IsMounted || !mount->worn_on) return false;
  // A figure compares persons, not triggers: a hat on the head trigger counts for the figure of
  // the same person.
  if (const auto figure = place.GetComponent<FigureTrigger>())
    return mount->worn_on->m_Parent == figure->m_Parent;
  return &mount->worn_on->Owner() == &place;
}

Handle<SceneObject> OccupantOf(const SceneObject& place) {
  const auto holder = place.GetComponent<SnapperHolder>();
  // Unlike `HasTaken`, this trusts the holder's side alone and does not ask the snapper for its
  // parent.
  if (!holder || !holder->m_HoldingObject || !holder->m_SnapObject) return nullptr;
  return &holder->m_SnapObject->Owner();
}

int FloorOf(const SceneObject& object) {
  // The floor may come from an object further up, so a part without an `OrderedObject` of its own
  // has the floor of what it belongs to.
  const auto prop = object.GetComponentInParent<OrderedObject>(Inactive::Include);
  return prop ? prop->m_Floor() : OrderedObject::kNoFloor;
}

}  // namespace playtest
