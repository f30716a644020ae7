/*
 * Swallows a food that is released over the machine and pushes out the output that the food's
 * sprite selects from a table. Contact hooks Receive to the food's Up event. Receive starts a
 * timed chain, DestroyObject, AnimateMashine and CreateObject, which passes the food and its
 * replacement along in m_CurrentTargetObject and m_CreateObject. m_CanChange is cleared when the
 * chain starts and set when it ends, so the machine takes one food at a time. A click plays the
 * same show without touching that state.
 */
#include "game/props/everyday/kitchen/food_exchanger.h"

#include "engine/animation/clip_player.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/props/clinic/behaviours/dispensers.h"
#include "game/props/everyday/kitchen/flow.h"
#include "game/world/objects/custody.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr float kReach = 5;
constexpr float kSlideTime = 0.3f;
constexpr float kShowTime = 2.4f;
constexpr float kScatter = 0.2f;
constexpr Vec3 kTiny{0.1f, 0.1f, 0.1f};

Handle<InteractableObject> IngredientOf(const Collider& other) {
  const std::string& tag = other.Owner().Tag();
  // A food that CookedLook has browned is tagged "Food", so it is no longer accepted here.
  if (tag != "FoodExchangable" && tag != "FoodExchangableNoEat") return nullptr;
  return other.GetComponent<InteractableObject>();
}

}  // namespace

DEFINE_TYPE(ChangableObject) {
  FIELD(Name);
  FIELD(m_Input);
  FIELD(m_Outputs);
}

bool ChangableObject::IsInputEqual(const SceneObject& g) const {
  return g.GetComponent<SpriteRenderer>()->GetSprite() == m_Input;
}

Handle<SceneObject> ChangableObject::GetOutput() {
  // The wrap comes before the read: with two outputs the index yields 0, then 1, and the 2 it has
  // reached becomes 0 again.
  if (m_Index >= std::ssize(m_Outputs)) m_Index = 0;
  return m_Outputs.at(m_Index++);
}

DEFINE_TYPE(FoodExchanger) {
  FIELD(m_Sound);
  FIELD(m_Changables);
  FIELD(m_CanChange);
}

void FoodExchanger::OnStart() {
  Base::OnStart();
  m_DestroyPosition = Owner().Find("DestroyPosition");
  m_CreatePosition = Owner().Find("CreatePosition");
  m_Particles = ParticlesAt(Owner(), "Particle");
  m_ParticleTop = ParticlesAt(Owner(), "Particle_flow");
}

void FoodExchanger::ActionClick(Vec3 pointer) {
  Base::ActionClick(pointer);
  PlayShow();
  PlaySound(m_Sound);
}

void FoodExchanger::OnContactEnter(Collider& other) {
  const Handle<InteractableObject> food = IngredientOf(other);
  if (food) food->AddEvent(ActionType::Up, Owner(), {this, [this, food] { Receive(food->Owner()); }}, kReach);
}

void FoodExchanger::OnContactExit(Collider& other) {
  if (const auto food = IngredientOf(other)) food->RemoveEvent(ActionType::Up, Owner());
}

void FoodExchanger::Receive(SceneObject& food) {
  // A busy machine ignores the food silently. An idle one plays its sound even if no row matches,
  // and then leaves the food as it is.
  if (!m_CanChange) return;
  PlaySound(m_Sound);
  const auto row = std::ranges::find_if(m_Changables, [&](const auto& r) { return r.IsInputEqual(food); });
  if (row == m_Changables.end()) return;
  m_CanChange = false;
  m_CreateObject = row->GetOutput();
  m_CurrentTargetObject = food;
  DestroyObject();
}

void FoodExchanger::DestroyObject() {
  SceneObject& food = *m_CurrentTargetObject;
  Pin(food);
  food.GetComponent<InteractableObject>()->EnableInteraction(false);
  Destroy(food.GetComponent<ObjectInstanceCreator>());
  const Vec3 funnel = m_DestroyPosition->Position();
  // The target comes before the start in this call. The start takes the funnel's z, so the food
  // changes depth at once and then slides in that plane.
  TweenPosition::Begin(food, kSlideTime, funnel, WithZ(food.Position(), funnel.z), {},
                       UITweener::Method::EaseInOut);
  TweenScale::Begin(food, 0.2f, food.LocalScale(), kTiny, 0.1f, UITweener::Method::EaseIn);
  // The machine keeps its own time, so that nothing that happens to a food can leave it busy.
  Invoke([this] { AnimateMashine(); }, kSlideTime);
}

void FoodExchanger::AnimateMashine() {
  Destroy(m_CurrentTargetObject);
  // Scheduled even when the machine is inactive, because m_CanChange comes back only through
  // CreateObject. Only the show is skipped.
  Invoke([this] { CreateObject(); }, kShowTime);
  if (IsActiveAndEnabled()) PlayShow();
}

void FoodExchanger::PlayShow() {
  GetComponent<ClipPlayer>()->Play();
  StartRoutine(AnimateParticle());
}

// Lasts 0.1 + 0.9 + 1.4 = 2.4 seconds, the same as kShowTime, so the puff ends as the new food
// appears. The inner scope is what stops the gulp after 0.1 seconds.
Routine FoodExchanger::AnimateParticle() {
  {
    const Flow gulp(m_ParticleTop);
    co_await Seconds(0.1f);
  }
  co_await Seconds(0.9f);
  const Flow puff(m_Particles);
  co_await Seconds(1.4f);
}

void FoodExchanger::CreateObject() {
  const Handle<SceneObject> original = std::exchange(m_CreateObject, nullptr);
  const Vec3 hatch = m_CreatePosition->Position();
  const Vec3 aside(Random::Range(-kScatter, kScatter), 0, 0);
  const Handle<SceneObject> food = Instantiate(*original, hatch, {}, FloorObject(m_Floor()));
  food->SetName(original->Name());
  food->SetLocalScale(kTiny);
  TweenScale::Begin(food, kSlideTime, kTiny, Vec3(1), 0, UITweener::Method::EaseOut);
  // Both ends get the same random shift, so the food travels parallel to the straight path and
  // copies of one original come to rest up to 0.2 to either side of it.
  TweenPosition::Begin(food, kSlideTime, original->Position() + aside, hatch + aside, {},
                       UITweener::Method::EaseInOut);
  Invoke([this] { m_CanChange = true; }, kSlideTime);
}

}  // namespace game
