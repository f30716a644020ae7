/*
 * Runs a log fire and two cookers, one that bakes over the fire and one that grills by touch. Logs
 * released at the fire raise m_Multiplier, a timer lowers it, and PicaBake compares it with
 * kBakingHeat each frame. Both cookers end in Cook, which sets m_Eatable on the food. CookedLook
 * waits for that flag before it changes the food's sprite and tag.
 */
#include "game/props/everyday/kitchen/stoves.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/characters/mouths.h"
#include "game/world/holders/snapper_holder.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr float kEmbers = 0.2f;
constexpr float kLogReach = 5;
/// Above 1, by more than the rounding of the fire's steps.
constexpr float kBakingHeat = 1.001f;

Handle<InteractableObject> LogOf(const Collider& other) {
  return other.Owner().Tag() == "Log" ? other.GetComponent<InteractableObject>() : nullptr;
}

void Cook(const SceneObject& thing) {
  if (const auto food = thing.GetComponent<CanEatFood>()) food->m_Eatable = true;
}

}  // namespace

DEFINE_TYPE(FlameResizer) {
  FIELD(m_Multiplier);
  OPERATION(DecreaseFlames);
}

void FlameResizer::OnStart() {
  for (const auto& child : Owner().Children()) {
    const Handle<TweenScale> flicker = child->GetComponent<TweenScale>();
    // Children without a TweenScale are passed over, and the three vectors grow together, so one
    // index serves them all.
    if (!flicker) continue;
    m_Tweens.push_back(flicker);
    m_InitMinValue.push_back(flicker->from.y);
    m_InitMaxValue.push_back(flicker->to.y);
  }
  AppleFlamesSize();
}

void FlameResizer::OnFrame() {
  if (m_Timer > 0) {
    m_Timer -= Time::Delta();
  } else {
    DecreaseFlames();
  }
  AppleFlamesSize();
}

void FlameResizer::OnContactEnter(Collider& other) {
  if (const auto log = LogOf(other))
    log->AddEvent(ActionType::Up, Owner(), {this, &FlameResizer::IncreaseFlames}, kLogReach);
}

void FlameResizer::OnContactExit(Collider& other) {
  if (const auto log = LogOf(other)) log->RemoveEvent(ActionType::Up, Owner());
}

void FlameResizer::IncreaseFlames() {
  // Three quick logs on embers of 0.2 give 0.6, 1.0 and 1.4, and only the third exceeds
  // kBakingHeat.
  m_Multiplier = Clamp(m_Multiplier + 0.4f, kEmbers, 1.4f);
  m_Timer = 3;
}

// After a log the fire holds for 3 seconds and then loses 0.1 about every second. From 1.4 it is
// down to 1.0 after some 6 seconds, which ends the baking. The lower clamp keeps the fire from
// going out, and it also lifts a starting value of 0.1 to 0.2.
void FlameResizer::DecreaseFlames() {
  m_Multiplier = Clamp(m_Multiplier - 0.1f, kEmbers, 1.3f);
  m_Timer = 1;
}

void FlameResizer::AppleFlamesSize() {
  for (size_t i = 0; i < m_Tweens.size(); ++i) {
    TweenScale& flicker = *m_Tweens[i];
    // The goal is computed from the stored starting size, not the current one, so changes do not
    // compound. The step is limited to one unit of scale per second, which turns a jump in
    // m_Multiplier into a gradual change.
    flicker.from = MoveTowards(flicker.from, Vec3(m_InitMinValue[i] * m_Multiplier), Time::Delta());
    flicker.to = MoveTowards(flicker.to, Vec3(m_InitMaxValue[i] * m_Multiplier), Time::Delta());
  }
}

DEFINE_TYPE(PicaBake) {
  FIELD(m_Flames);
  FIELD(m_Snapper);
  FIELD(m_Particle);
}

void PicaBake::OnStart() {
  m_Audio = GetComponent<AudioSource>();
}

void PicaBake::OnFrame() {
  Enable(m_Flames->m_Multiplier > kBakingHeat && m_Snapper->m_HoldingObject);
}

void PicaBake::Enable(bool on) {
  if (on) {
    const Handle<SnapperHolder> slot = GetComponent<SnapperHolder>();
    if (slot && slot->m_SnapObject) Cook(slot->m_SnapObject->Owner());
  }
  m_Particle->emission = on;
  // This runs every frame, so the audio source is switched only when its state differs.
  if (m_Audio->IsEnabled() != on) m_Audio->SetEnabled(on);
}

DEFINE_TYPE(HamburgerOven) {
  FIELD(m_Particle);
  FIELD(m_Audio);
  FIELD(m_Hamburgers);
}

bool HamburgerOven::Grills(const SceneObject& thing) {
  return thing.Tag() == "Food" || thing.Tag() == "FoodExchangable" || thing.Tag() == "Potatoes";
}

void HamburgerOven::OnFrame() {
  // A food destroyed while it is listed leaves an empty handle. Dropping those here stops the
  // smoke and sound when the last food vanishes without a contact exit.
  if (std::erase_if(m_Hamburgers, [](const auto& food) { return !food; }) > 0) Enable(!m_Hamburgers.empty());
}

void HamburgerOven::OnContactEnter(Collider& other) {
  const Handle<SceneObject> food = other.Owner();
  if (Grills(*food)) {
    // A repeated contact must not list the same food twice.
    if (std::ranges::count(m_Hamburgers, food) == 0) m_Hamburgers.push_back(food);
    Cook(*food);
  }
  if (!m_Hamburgers.empty()) Enable(true);
}

void HamburgerOven::OnContactExit(Collider& other) {
  std::erase(m_Hamburgers, Handle<SceneObject>(other.Owner()));
  if (m_Hamburgers.empty()) Enable(false);
}

void HamburgerOven::Enable(bool on) {
  if (m_Particle) m_Particle->emission = on;
  if (m_Audio) m_Audio->SetEnabled(on);
}

DEFINE_TYPE(CookedLook) {
  FIELD(sprite);
  FIELD(sound);
  FIELD(seconds);
}

void CookedLook::OnFrame() {
  if (!KeptComponent(food_)->m_Eatable) return;
  seconds -= Time::Delta();
  if (seconds > 0) return;
  GetComponent<SpriteRenderer>()->SetSprite(sprite);
  Owner().SetTag("Food");
  PlaySound(sound);
  CreateParticle(ParticleType::MagicDust, Position());
  // Switching itself off makes the change happen once. Otherwise the sound and the dust would
  // repeat every frame.
  SetEnabled(false);
}

}  // namespace game
