/*
 * Matches things to the places that take them. WantsThings tells whether a place is of a kind that
 * takes anything, and Wants whether it takes one given thing.
 */
#include "tools/playtest/monkey/wants.h"

#include "game/props/everyday/ambulance/dirt.h"
#include "game/props/everyday/kitchen/stoves.h"
#include "game/props/everyday/street/fire_extinguisher.h"
#include "game/world/holders/snapper_holder.h"
#include "game/world/objects/gravity_object.h"

namespace playtest {

using namespace game;

bool WantsThings(const SceneObject& place) {
  return place.GetComponent<SnapperHolder>() || place.GetComponent<Dirt>() ||
         place.GetComponent<FireExtinguisherHolder>() || place.GetComponent<HamburgerOven>();
}

bool Wants(const SceneObject& place, const SceneObject& thing) {
  // A place inside the thing would travel along with it.
  if (&place == &thing || place.IsWithin(thing)) return false;
  if (const auto holder = place.GetComponent<SnapperHolder>()) {
    // A tag or the exact name is enough. This settles the matter: a holder that also has another
    // of these components is judged as a holder alone.
    return std::ranges::count(holder->m_SnapTags, thing.Tag()) > 0 || holder->m_SnapName == thing.Name();
  }
  if (place.GetComponent<Dirt>()) return thing.Tag() == Dirt::m_CleanTag;
  if (place.GetComponent<FireExtinguisherHolder>()) return FireExtinguisherHolder::Fits(thing);
  const auto movable = thing.GetComponent<GravityObject>();
  return place.GetComponent<HamburgerOven>() && movable && movable->m_CanDrag && HamburgerOven::Grills(thing);
}

}  // namespace playtest
