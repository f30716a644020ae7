/*
 * Drops drinks from a row and refills bare snack shelves. A press on DrinkBoxGroup triggers the
 * machine's animation, and 0.4 seconds later CreateDrink takes the front drink off the list, moves
 * the others up and lets the front one fall. m_CanCreate shuts out further presses until the row
 * has moved up. WendingResuply works on its own, when it is activated.
 */
#include "game/props/everyday/kitchen/vending.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/props/clinic/behaviours/meshes.h"
#include "game/world/objects/custody.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr float kSlideTime = 0.3f;
constexpr float kFallTime = 1.f / 3;
constexpr float kTurnTimePerUnit = 0.125f;

}  // namespace

DEFINE_TYPE(DrinkBoxGroup) {
  FIELD(m_Sound);
  FIELD(m_Drinks);
  FIELD(m_DropTarget);
  FIELD(m_RotateBack);
}

void DrinkBoxGroup::OnStart() {
  Base::OnStart();
  m_MainAnim = Owner().Parent()->Parent()->GetComponent<Animator>();
  // The places are recorded before anything moves and stay fixed, while m_Drinks shrinks.
  for (const auto& drink : m_Drinks) places_.push_back(drink->Position());
}

void DrinkBoxGroup::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  if (!std::exchange(m_CanCreate, false)) return;
  giving_.Start(*this, Animate());
  PlaySound(m_Sound);
}

Routine DrinkBoxGroup::Animate() {
  m_MainAnim->SetTrigger("Give");
  co_await Seconds(0.4f);
  CreateDrink();
}

void DrinkBoxGroup::CreateDrink() {
  const Handle<SceneObject> front = m_Drinks.front();
  m_Drinks.erase(m_Drinks.begin());
  // Only the first remaining drink carries this callback. When the last drink goes, the loop below
  // has nothing to move, so m_CanCreate stays false and no later press can reach front() on an
  // empty list.
  const Callback ready(this, [this] { m_CanCreate = true; });
  for (size_t i = 0; i < m_Drinks.size(); ++i) {
    // After the erase, drink i still stands at place i + 1. Of three drinks, the two that are left
    // move from places 1 and 2 to 0 and 1.
    TweenPosition::Begin(m_Drinks[i], kSlideTime, places_[i], places_[i + 1], i == 0 ? ready : Callback(),
                         UITweener::Method::Linear);
  }
  AnimateFalling(*front->GetComponent<GravityObject>());
  for (const auto& collider : front->GetComponents<Collider>()) collider->SetEnabled(true);
}

void DrinkBoxGroup::AnimateFalling(GravityObject& g) {
  const float drop = Physics::Raycast(g.m_Bottom().GetCenterPoint(), {0, -1}, 100, g.m_Mask).distance;
  // Subtracting the bottom's centre puts the bottom of the drink at the target, not its origin.
  const Vec3 target = m_DropTarget->Position() + GetRandomOffset() - g.m_Bottom().m_Center;
  const auto land = [&g] {
    g.DropSound();
    g.OrderObject(ZLayer::Idle);
    Unpin(g.Owner());
  };
  TweenPosition::Begin(g.Owner(), kFallTime, target, g.Position(), {g, land}, UITweener::Method::EaseIn);
  // The turn takes longer the deeper the drop, 0.25 seconds for 2 units, while the fall itself
  // takes a third of a second whatever the distance.
  TweenRotation::Begin(g.Owner(), drop * kTurnTimePerUnit, Vec3(0, 0, -90));
  // From now on, since a quick finger can catch it on its way down.
  if (m_RotateBack) TurnUprightWhenTaken(g, drop * kTurnTimePerUnit);
}

void DrinkBoxGroup::TurnUprightWhenTaken(GravityObject& drink, float seconds) {
  const auto take = [this, &drink, seconds] {
    drink.Owner().SetParent(CurrentFloorObject());
    Unpin(drink.Owner());
    TweenRotation::Begin(drink.Owner(), seconds, Vec3());
    // The hook removes itself, so the drink is turned upright only the first time it is taken.
    drink.RemoveEvent(ActionType::Down, Owner());
  };
  drink.AddEvent(ActionType::Down, Owner(), {this, take}, 5);
}

Vec3 DrinkBoxGroup::GetRandomOffset() const {
  return {Random::Range(-m_RandomWidth, m_RandomWidth), Random::Range(0.f, m_RandomHeight), 0};
}

DEFINE_TYPE(WendingResuply) {
  FIELD(m_InnerReff);
}

void WendingResuply::OnActivated() {
  const Handle<SceneObject> shelves = Owner().Find("Foods");
  // A single item left on one row is enough to keep the old shelves.
  if (std::ranges::any_of(shelves->Children(), [](const auto& row) { return row->ChildCount() > 0; })) return;
  Destroy(shelves);
  const Handle<SceneObject> full = Instantiate(*m_InnerReff, Owner());
  full->SetName("Foods");
  // Until the end of the frame the bare shelves are there too, and must not be the ones found.
  full->SetAsFirstSibling();
  for (const auto& shape : full->GetComponentsInChildren<PolygonBuilding>())
    shape->CreateMesh(shape->m_GroundVertexes, false);
}

}  // namespace game
