#include "tools/playtest/monkey/bins.h"

#include "engine/physics/collider.h"
#include "game/props/everyday/kitchen/food_exchanger.h"
#include "game/props/everyday/washroom/cleaning.h"
#include "game/world/objects/gravity_object.h"

namespace playtest {
namespace {

using namespace game;

bool IsFood(const SceneObject& thing) {
  return thing.Tag() == "FoodExchangable" || thing.Tag() == "FoodExchangableNoEat";
}

}  // namespace

bool IsBin(const SceneObject& place) {
  return place.GetComponent<Bin>() || place.GetComponent<FoodExchanger>();
}

bool Takes(const SceneObject& bin, const SceneObject& thing) {
  const Handle<GravityObject> gravity = thing.GetComponent<GravityObject>();
  if (!gravity || !gravity->m_CanDrag || &thing == &bin || bin.IsWithin(thing)) return false;
  if (bin.GetComponent<WC_Trash>()) return thing.Tag() == "WCPaper";
  if (bin.GetComponent<RecyclingBin>()) return gravity->m_CanRecycle;
  const Handle<FoodExchanger> machine = bin.GetComponent<FoodExchanger>();
  return machine && machine->m_CanChange && IsFood(thing);
}

// A bin's pivot is its mouth, and the food machine takes what its body touches: the middle of the collider
// serves both.
Vec2 MouthOf(const SceneObject& bin) {
  const Handle<Collider> body = bin.GetComponent<Collider>();
  return body ? body->WorldShape().Box().Center() : Vec2(bin.Position());
}

}  // namespace playtest
