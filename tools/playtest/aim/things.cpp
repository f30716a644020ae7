/*
 * Chooses the things worth trying on a place, and tells what state a thing is in. `ThingsFor` goes
 * through the interactable objects, keeps those that pass `IsFit`, ranks them and cuts the list to
 * `kMostThings`. What the place itself would take is left to `Accepts`; the tests here are about
 * whether a finger could bring the thing and remove it again.
 */
#include "tools/playtest/aim/things.h"

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/world/characters/character.h"
#include "game/world/holders/snapper_holder.h"
#include "game/world/mounts/mount_refactor.h"
#include "game/world/objects/moving_object.h"
#include "tools/playtest/aim/places.h"
#include "tools/playtest/aiming.h"

namespace playtest {
namespace {

using namespace game;

// Asks only whether a collider is enabled, not whether its object is active, so that inactive
// things can pass when `ThingsFor` is asked for them.
bool HasCollider(const SceneObject& thing) {
  return std::ranges::any_of(thing.GetComponents<Collider>(),
                             [](const Handle<Collider>& collider) { return collider->IsEnabled(); });
}

/// Whether `thing` is tied to something too far from the place for it to get there.
bool IsTiedAway(const SceneObject& place, const SceneObject& thing) {
  // With a radius of 2, a place 3 away from the centre is out of reach, and one exactly 2 away is
  // not.
  const auto tether = thing.GetComponent<MovingObject>();
  return tether && tether->m_LimitRadius && tether->m_CenterObj &&
         Distance2D(tether->m_CenterObj->Position(), place.Position()) > tether->m_Radius;
}

/// Whether a child could take `thing` for `place`, and take it out again.
bool IsFit(const SceneObject& place, const SceneObject& thing) {
  const auto character = thing.GetComponent<Character>();
  const auto mount = thing.GetComponent<MountRefactor>();
  return !IsGui(thing) && FloorOf(thing) != OrderedObject::kNoFloor && HasCollider(thing) &&
         !IsTiedAway(place, thing) && !(character && (character->m_LockedAnimation || character->m_InGUI)) &&
         !(mount && !mount->m_CanUnmount) && Accepts(place, thing);
}

}  // namespace

bool IsHeld(const SceneObject& thing) {
  // A snapper with a parent settles the answer here, even if it is no; the mount is not looked at
  // then.
  if (const auto snapper = thing.GetComponent<Snapper>(); snapper && snapper->m_Parent)
    return HasTaken(snapper->m_Parent->Owner(), thing);
  const auto mount = thing.GetComponent<MountRefactor>();
  return mount && mount->m_IsMounted;
}

bool IsLoose(const SceneObject& thing) {
  const Handle<SceneObject> parent = thing.Parent();
  // The search starts at the parent, as the thing's own `OrderedObject` would otherwise make it
  // look like a part of a prop.
  return IsHeld(thing) || !parent || !parent->GetComponentInParent<OrderedObject>(Inactive::Include);
}

bool IsSpent(const Handle<SceneObject>& thing) {
  // `AimAt` gives no pixel for a thing off the screen either, so the view must be on the thing
  // when this is asked.
  return !thing || !AimAt(*thing).pixel;
}

std::vector<Handle<SceneObject>> ThingsFor(const SceneObject& place, Inactive inactive) {
  std::vector<Handle<SceneObject>> things;
  for (const auto& candidate : Scenes::FindComponents<InteractableObject>(inactive)) {
    SceneObject& thing = candidate->Owner();
    // An object with two interactable components comes up twice; only its first one is let
    // through.
    if (candidate == thing.GetComponent<InteractableObject>() && IsFit(place, thing))
      things.emplace_back(thing);
  }
  // Tuples compare from the left and false sorts before true: a thing 9 away on the place's floor
  // comes before one 1 away on another floor.
  const auto rank = [&place](const Handle<SceneObject>& thing) {
    const auto tether = thing->GetComponent<MovingObject>();
    return std::tuple(FloorOf(*thing) != FloorOf(place), tether && tether->m_LimitRadius, IsHeld(*thing),
                      Distance2D(thing->Position(), place.Position()));
  };
  std::ranges::sort(things, {}, rank);
  if (things.size() > kMostThings) things.resize(kMostThings);
  return things;
}

}  // namespace playtest
