/*
 * Foretells what a release would do at this moment, without letting go. A handler put on the thing
 * has first claim; if none is in reach, the ground below and the touched areas are gathered
 * instead. CanLandOn and SpotOn serve the step before that, choosing a ground and a point over it
 * to aim for. The answers follow from present positions, so callers ask while the thing is still
 * held.
 */
#include "tools/playtest/monkey/landing.h"

#include "engine/physics/collider.h"
#include "engine/physics/layer_rules.h"
#include "engine/scene/scenes.h"
#include "game/world/objects/gravity_object.h"
#include "game/world/objects/interactable_object.h"
#include "tools/playtest/aiming.h"

namespace playtest {
namespace {

/// How far above a ground a thing is let go, so that it is seen to land.
constexpr float kDropHeight = 0.15f;

bool FallsWhenLetGo(const game::GravityObject& thing) {
  return thing.m_UseGravity && !thing.m_DisabledGravity;
}

// A place may have several colliders, or be listed as the ground already. Without this check one
// landing would be noted more than once.
void AddOnce(std::vector<Handle<SceneObject>>& places, Handle<SceneObject> place) {
  if (std::ranges::count(places, place) == 0) places.push_back(place);
}

}  // namespace

Handle<SceneObject> ReleaseTaker(const SceneObject& thing) {
  const auto held = thing.GetComponent<game::InteractableObject>();
  if (!held) return nullptr;
  Handle<SceneObject> nearest;
  float least = kInfinity;
  for (const auto& [key, action, reach] : held->m_ExtraUpEvent.Entries()) {
    // Each handler has its own reach, so the nearest one may still lose: at distance 1 with reach
    // 0.5 it is passed over for one at distance 2 with reach 3. On a tie the earlier entry stays.
    if (const float distance = Distance2D(thing.Position(), key->Position());
        distance < std::min(reach, least)) {
      least = distance;
      nearest = key;
    }
  }
  return nearest;
}

namespace {

/// The places that no finger can press which `thing` comes down on: the areas that its collider touches and
/// the ground below it.
std::vector<Handle<SceneObject>> PlacesUnder(const SceneObject& thing) {
  std::vector<Handle<SceneObject>> places;
  const auto gravity = thing.GetComponent<game::GravityObject>();
  if (gravity && FallsWhenLetGo(*gravity)) {
    if (const Handle<SceneObject> ground = gravity->GetGroundObject()) places.push_back(ground);
  }
  const Handle<Collider> body = thing.GetComponent<Collider>();
  // Without a usable collider no areas can be touched, but the ground found above still counts.
  if (!body || !body->IsActiveAndEnabled()) return places;
  const Shape shape = body->WorldShape();
  if (!shape.IsValid()) return places;
  const LayerRules& rules = AppWide<LayerRules>();
  for (const Handle<Collider>& area : Scenes::FindComponents<Collider>()) {
    SceneObject& place = area->Owner();
    // The thing's own parts are skipped as well, since they overlap it wherever it goes.
    if (rules.Pickable().Contains(place.Layer()) || !rules.CanTouch(place.Layer(), thing.Layer()) ||
        !area->IsActiveAndEnabled() || place.IsWithin(thing)) {
      continue;
    }
    const Shape other = area->WorldShape();
    // The boxes are compared first, which spares the exact shape test for areas that are far away.
    if (other.IsValid() && other.Box().Overlaps(shape.Box()) && other.Touches(shape)) AddOnce(places, place);
  }
  return places;
}

}  // namespace

std::vector<Handle<SceneObject>> WhereItGoes(const SceneObject& thing) {
  if (const Handle<SceneObject> taker = ReleaseTaker(thing)) return {taker};
  return PlacesUnder(thing);
}

bool CanLandOn(const SceneObject& place, const SceneObject& thing) {
  const auto gravity = thing.GetComponent<game::GravityObject>();
  return gravity && gravity->m_CanDrag && FallsWhenLetGo(*gravity) &&
         gravity->m_Mask.Contains(place.Layer()) && !place.IsWithin(thing);
}

Vec2 SpotOn(const SceneObject& ground, float across) {
  const Handle<Collider> top = ground.GetComponent<Collider>();
  if (!top) return Vec2(ground.Position());
  const Rect box = top->WorldShape().Box();
  const Rect view = MainCamera().WorldRect();
  // The part on view is where the top and the camera's rectangle overlap. A top from 0 to 20 in a
  // view from 12 to 30 leaves 12 to 20, so an `across` of 0.25 gives 14. If they do not overlap,
  // left is not less than right, and the middle of the top is used.
  const float left = std::max(box.Min().x, view.Min().x), right = std::min(box.Max().x, view.Max().x);
  return {left < right ? left + (right - left) * across : box.Center().x, box.Max().y + kDropHeight};
}

}  // namespace playtest
