/*
 * Lowers and raises the hood on taps and turns the hair of whoever sits in the chair into an afro.
 * The chair records its occupant, and the hood reads that when it comes down and again during
 * drying. Lowering ends in a callback that starts the drying routine, which blows, swaps the style
 * and raises the hood by itself.
 */
#include "game/props/everyday/salon/hair_dryer.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "game/props/everyday/salon/hair.h"
#include "game/world/characters/character.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr float kBlowingTime = 1.5f;

void GiveAfro(SceneObject& hair) {
  std::vector<Handle<SceneObject>> afros = hair.Children();
  // The name decides which styles count as afros; without one the hair stays as it was.
  std::erase_if(afros, [](const auto& style) { return style->Name().find("Afro") == std::string::npos; });
  if (afros.empty()) return;
  Color color(0, 0, 0, 1);
  for (const Handle<SceneObject>& style : hair.Children()) {
    // The afro inherits the colour of the style that was showing, or black if none was.
    if (style->IsActiveSelf()) color = ColorOfStyle(*style);
    style->SetActive(false);
  }
  SceneObject& afro = *Random::Pick(afros);
  afro.SetActive(true);
  DyeStyle(afro, color, true);
}

}  // namespace

DEFINE_TYPE(ChairDryer) {
  FIELD(m_Character);
}

void ChairDryer::OnSnapped(Snapper& thing) {
  // Null for a thing that is not a character, which leaves the chair empty as far as the hood can
  // tell.
  m_Character = thing.GetComponent<Character>();
  Base::OnSnapped(thing);
}

void ChairDryer::OnReleased(Snapper& thing) {
  m_Character = nullptr;
  Base::OnReleased(thing);
}

DEFINE_TYPE(HairDryer) {
  FIELD(m_Sound);
  FIELD(m_Emotion);
  FIELD(m_LoweredPosition);
  FIELD(m_Chair);
  FIELD(m_IsRaised);
  FIELD(makingAfro);
}

void HairDryer::OnStart() {
  Base::OnStart();
  m_Tween = GetComponent<TweenLocalPosition>();
  m_RaisedPosition = Owner().LocalPosition();
  m_Particle = Owner().Find("Particle")->GetComponent<ParticleSystem>();
  m_Particle2 = Owner().Find("Particle2")->GetComponent<ParticleSystem>();
}

void HairDryer::ActionClick(Vec3 pointer) {
  if (makingAfro) return;
  Base::ActionClick(pointer);
  m_IsRaised = !m_IsRaised;
  TogglePosition(m_IsRaised, false);
}

void HairDryer::TogglePosition(bool raised, bool after_afro) {
  m_Tween->from = raised ? m_LoweredPosition : m_RaisedPosition;
  m_Tween->to = raised ? m_RaisedPosition : m_LoweredPosition;
  m_Tween->Reset();
  // Cleared on every move, or the callback of an earlier lowering would run once the hood had
  // risen.
  m_Tween->onFinished = nullptr;
  if (!raised && !after_afro) {
    if (m_Chair->m_Character) PlaySound(m_Sound);
    m_Tween->onFinished = {this, [this] { drying_.Start(*this, MakeAfro()); }};
  }
  m_Tween->SetEnabled(true);
}

Routine HairDryer::MakeAfro() {
  // Over an empty chair nothing blows, and the hood stays down until the next tap.
  if (!m_Chair->m_Character) co_return;
  Blow(true);
  co_await Seconds(kBlowingTime);
  // Read again, since the customer may have left the chair during the wait.
  if (const Handle<Character> customer = m_Chair->m_Character) {
    GiveAfro(HairOf(*customer));
    customer->PlayFacialExpression(m_Emotion);
  }
  m_IsRaised = !m_IsRaised;
  TogglePosition(m_IsRaised, true);
  Blow(false);
}

void HairDryer::Blow(bool on) {
  // The flag shares this switch with the particles, so `ActionClick` ignores taps for as long as
  // the hood blows.
  makingAfro = m_Particle->emission = m_Particle2->emission = on;
  if (const auto fan = GetComponent<AudioSource>()) on ? fan->Play() : fan->Stop();
}

}  // namespace game
