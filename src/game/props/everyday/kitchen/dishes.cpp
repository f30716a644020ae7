/*
 * Lets a plate carry food, a bowl show a topping and a holder keep its potato. Plate makes a thing
 * its child on contact while that is still held or falling, watches it in arriving_ each frame,
 * and settles it once it is no longer in the air. Rice instead hangs an action on the release of
 * the thing, and takes it off again when the contact ends.
 */
#include "game/props/everyday/kitchen/dishes.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/characters/character.h"
#include "game/world/objects/custody.h"
#include "library/functional/log.h"

namespace game {
namespace {

constexpr float kInFrontOfPlate = 0.8f;

struct Topping {
  const char* word;
  const char* child;
};
constexpr Topping kToppings[] = {
    {"Sushi", "Cheese"}, {"Shrim", "Shrims"}, {"Brocol", "Brocol"}, {"Mushroom", "Mushroom"}};

bool IsInTheAir(const GravityObject& thing) {
  return thing.m_Pressed || thing.m_IsFalling;
}

}  // namespace

DEFINE_TYPE(Plate) {
  FIELD(m_MaxWidth);
  FIELD(m_CheckHeight);
}

void Plate::OnContactEnter(Collider& other) {
  const Handle<GravityObject> thing = other.GetComponent<GravityObject>();
  // The IsWithin test refuses a thing that the plate itself lies in, since adopting it would close
  // a loop of parents.
  if (!thing || !IsInTheAir(*thing) || Owner().IsWithin(thing->Owner()) || !CanFitInOnPlate(*thing)) return;
  thing->Owner().SetParent(Owner());
  if (std::ranges::count(arriving_, thing) == 0) arriving_.push_back(thing);
}

void Plate::OnContactExit(Collider& other) {
  const Handle<GravityObject> thing = other.GetComponent<GravityObject>();
  if (!thing) return;
  std::erase(arriving_, thing);
  // A thing at rest keeps the plate as its parent even if the contact ends; one that is lifted off
  // or falls past goes back to the floor.
  if (IsInTheAir(*thing) && thing->Owner().IsWithin(Owner()))
    thing->Owner().SetParent(FloorObject(m_Floor()));
}

void Plate::OnFrame() {
  // The exchange empties arriving_ before the loop, so that things still in the air can be pushed
  // back without changing the list being walked.
  for (const Handle<GravityObject>& thing : std::exchange(arriving_, {})) {
    if (!thing) continue;
    if (IsInTheAir(*thing)) {
      arriving_.push_back(thing);
    } else if (thing->m_UseGravity && thing->Owner().IsWithin(Owner())) {
      // Otherwise a hand, a holder or the table beside the plate has it by now.
      OnHitGround(thing);
    }
  }
}

bool Plate::CanFitInOnPlate(const GravityObject& g) const {
  if (g.GetComponent<Character>()) return false;
  const Handle<SpriteRenderer> picture = g.GetComponentInChildren<SpriteRenderer>();
  // A thing without a sprite counts as 1 in size, which is too big for the default limit of 0.55.
  const Vec2 size = picture ? picture->WorldBounds().value_or(Rect()).Size() : Vec2(1);
  return (m_CheckHeight ? size.y : size.x) < m_MaxWidth;
}

void Plate::OnHitGround(Handle<GravityObject> g) {
  if (!g) return Log::Error("OnHitGround GravityObject is null");
  const Handle<ObjectBottom> bottom = g->GetComponent<ObjectBottom>();
  // A bottom below the plate's own height means that the thing missed it. With the plate at y 2, a
  // bottom at 1.9 goes to the floor, while one at 2.1 stays and has its z lowered by 0.8.
  if (bottom && Position().y > bottom->GetCenterPoint().y) {
    g->Owner().SetParent(FloorObject(m_Floor()));
  } else {
    g->SetPosition(g->Position() - Vec3(0, 0, kInFrontOfPlate));
  }
}

DEFINE_TYPE(Rice) {}

void Rice::OnContactEnter(Collider& other) {
  const Handle<GravityObject> thing = other.GetComponent<GravityObject>();
  if (!thing) return;
  for (const auto& [word, child] : kToppings) ActivateObject(*thing, word, child);
}

void Rice::OnContactExit(Collider& other) {
  if (const auto thing = other.GetComponent<GravityObject>()) thing->RemoveEvent(ActionType::Up, Owner());
}

void Rice::ActivateObject(GravityObject& g, std::string_view triggerName, std::string objectName) {
  // Part of the name is enough, so a thing called "Sushi2" brings up the child "Cheese".
  if (g.Name().find(triggerName) == std::string::npos) return;
  // The action runs after this call has returned, so it keeps its own copy of the name and a
  // handle to the topping.
  const auto garnish = [this, topping = Handle<SceneObject>(g.Owner()), objectName] {
    Discard(topping);
    // Going through all the children also hides the topping shown before.
    for (const auto& child : Owner().Children()) child->SetActive(child->Name() == objectName);
  };
  g.AddEvent(ActionType::Up, Owner(), {this, garnish}, 1);
}

DEFINE_TYPE(PotatoSnapper) {}

void PotatoSnapper::OnSnapped(Snapper& thing) {
  thing.GetComponent<BoxCollider>()->SetEnabled(false);
}

}  // namespace game
