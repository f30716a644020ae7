/*
 * Fills cups at a water cooler and at the slots of drinks machines, through routines that raise
 * the level a little each frame. On a click the cooler fills the cup below its stream, or else
 * hands out a new one and fills that when its slide ends. A machine's slot starts once the cup has
 * arrived, and goes on only while it holds that cup. In these routines the stream lasts as long as
 * the local Flow object, so leaving the routine early ends it too.
 */
#include "game/props/everyday/kitchen/drinks_machines.h"

#include "game/props/clinic/liquids/glasses.h"
#include "game/props/clinic/liquids/liquid_container.h"
#include "game/props/everyday/kitchen/flow.h"
#include "game/world/objects/custody.h"
#include "game/world/objects/gravity_object.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

// The steps add up to 1.01, just over 1. The time depends on the frame rate: about 1.7 seconds at
// 60 frames a second.
constexpr int kFillFrames = 101;
constexpr float kLevelPerFrame = 0.01f;

}  // namespace

DEFINE_TYPE(WaterDispenser) {
  FIELD(m_Color);
  FIELD(m_MaskWater);
}

void WaterDispenser::OnStart() {
  m_Particle = ParticlesAt(Owner(), "Particle");
  m_Particle->emission = false;
  m_CoffeCupReference = Owner().Find("GlassReference");
  Base::OnStart();
}

void WaterDispenser::ActionClick(Vec3 pointer) {
  StartRoutine(CreateCup());
  Base::ActionClick(pointer);
}

Routine WaterDispenser::CreateCup() {
  co_await NextFrame();
  const Handle<SceneObject> below = ObjectUnder(*m_Particle, m_MaskWater);
  if (const auto cup = below ? below->GetComponent<FillWaterToGlass>() : nullptr) {
    StartFilling(cup);
  } else {
    HandOutCup();
  }
}

void WaterDispenser::HandOutCup() {
  const Handle<SceneObject> cup = Instantiate(*m_CoffeCupReference, Owner());
  cup->SetName("PaperCup");
  const Handle<FillWaterToGlass> glass = cup->GetComponent<FillWaterToGlass>();
  const Handle<TweenLocalPosition> slide = cup->GetComponent<TweenLocalPosition>();
  const auto take = [this, cup, glass, slide] {
    // The slide is measured from the cooler, so it must end while the cup is still its child.
    if (slide->IsEnabled()) slide->SkipToEnd();
    cup->SetParent(CurrentFloorObject());
    Unpin(*cup);
    // The action removes itself, so only the first press takes the cup out of the cooler.
    glass->RemoveEvent(ActionType::Down, Owner());
  };
  glass->AddEvent(ActionType::Down, Owner(), {this, take}, 5);
  slide->onFinished = {this, [this, glass] { StartFilling(glass); }};
  // The cup is shown last, so that neither a press nor the end of the slide can come before its
  // handler is set.
  cup->SetActive(true);
}

void WaterDispenser::StartFilling(Handle<FillWaterToGlass> cup) {
  // Finished fills are dropped here, or the list would grow with every cup. Being a std::list, it
  // leaves the running ones at their address meanwhile.
  fills_.remove_if([](const LastingRoutine& fill) { return !fill.IsRunning(); });
  fills_.emplace_back().Start(*this, EnableParticles(cup), LastingRoutine::OnReturn::Finish);
}

Routine WaterDispenser::EnableParticles(Handle<FillWaterToGlass> cup) {
  co_await Seconds(0.4f);
  // The cup may be destroyed during a wait, so its handle is tested after each one before it is
  // used.
  if (!cup) co_return;
  const Flow water(m_Particle);
  m_Particle->start_color = m_Color;
  cup->SetColor(m_Color);
  for (int frame = 0; frame < kFillFrames; ++frame) {
    cup->SetWaterLevel(kLevelPerFrame);
    co_await NextFrame();
    if (!cup) co_return;
  }
  cup->m_GravityObject()->m_CanDrag = true;
}

DEFINE_TYPE(WaterMashineSnapperHolder) {
  FIELD(m_Animate);
  FIELD(m_FillSound);
  FIELD(m_Particle);
  FIELD(m_Tween);
  OPERATION(StartParticles);
}

void WaterMashineSnapperHolder::OnStart() {
  Base::OnStart();
  m_Particle->emission = false;
}

void WaterMashineSnapperHolder::OnContactEnter(Collider& other) {
  // If the held cup is gone, the flag may still say otherwise, so it is corrected before the base
  // class deals with the newcomer.
  if (!m_SnapObject) m_HoldingObject = false;
  Base::OnContactEnter(other);
}

void WaterMashineSnapperHolder::MoveToHolder(SceneObject& thing, Vec3 offset, bool) {
  const auto arrive = [this, cup = Handle<SceneObject>(thing)] {
    // The cup can be taken out again during the 0.3 seconds of the move, in which case nothing is
    // poured.
    if (Holds(cup)) StartRoutine(EnableParticles(cup));
  };
  TweenRotation::Begin(thing, 0.2f, Vec3());
  TweenPosition::Begin(thing, 0.3f, PlaceFor(thing, offset), thing.Position(), {this, arrive},
                       UITweener::Method::EaseInOut);
  thing.SetParent(Owner());
}

bool WaterMashineSnapperHolder::Holds(Handle<SceneObject> cup) const {
  return m_SnapObject && cup == &m_SnapObject->Owner();
}

Routine WaterMashineSnapperHolder::EnableParticles(Handle<SceneObject> cup) {
  if (m_Animate) {
    m_Tween->Reset();
    m_Tween->SetEnabled(true);
  }
  const Flow drink(m_Particle, m_FillSound);
  // No cup means a call from StartParticles: the stream just runs for 1.5 seconds.
  if (!cup) {
    co_await Seconds(1.5f);
    co_return;
  }
  const Handle<LiquidContainer> liquid = cup->GetComponent<LiquidContainer>();
  liquid->SetColor(m_Particle->start_color.color);
  // Taking the cup out ends the loop before the next step, and the cup stays partly filled.
  for (int frame = 0; frame < kFillFrames && Holds(cup); ++frame) {
    liquid->SetWaterLevel(kLevelPerFrame);
    co_await NextFrame();
  }
}

DEFINE_TYPE(CoffeMashine) {
  FIELD(m_Coffe);
}

void CoffeMashine::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  // This shows the short stream only; a cup is filled by being put into the slot.
  m_Coffe->StartParticles();
}

DEFINE_TYPE(DrinksMashineButton) {
  FIELD(m_Particle);
  FIELD(m_SoundRun);
}

void DrinksMashineButton::ActionClick(Vec3 pointer) {
  Base::ActionClick(pointer);
  StartRoutine(EnableParticles());
}

Routine DrinksMashineButton::EnableParticles() {
  // Nothing reads this object, but it must stay alive through the wait, because the stream and its
  // sound end with it.
  const Flow drink(m_Particle, m_SoundRun);
  co_await Seconds(1);
}

}  // namespace game
