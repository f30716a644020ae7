/*
 * Drives the hand tools that stream while pressed: perfume, a hand dryer and a colour spray.
 * Pressing and releasing switch particles and sound, while each held frame casts a ray to see what
 * the stream meets. Perfume and dryer remember the character they reached, so the reaction does
 * not restart on each frame, and a timed routine can forget it to let the reaction repeat. The
 * colour spray instead changes the visible styles a little per frame.
 */
#include "game/props/everyday/salon/sprays.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "game/props/everyday/salon/hair.h"
#include "game/world/characters/character.h"
#include "library/functional/log.h"

namespace game {
namespace {

constexpr float kSprayReach = 1;
constexpr float kDryerReach = 2;
constexpr float kLoopTime = 1.5f;
/// Seconds of spraying after which a single frame would tint fully.
constexpr float kTintTime = 50;
/// Marks a style whose children, such as ribbons, keep their colours.
constexpr char kKeepsTrimmings[] = "Respawn";

void ShowWind(Character& target, bool blowing) {
  HairOf(target).GetComponent<Animator>()->Play(blowing ? "HairAnimation" : "Idle");
  target.m_EyeAnimator().SetBool("Close", blowing);
}

}  // namespace

DEFINE_TYPE(StreamingMount) {
  FIELD(m_CharacterLayer);
}

void StreamingMount::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  Stream(true);
}

void StreamingMount::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  Stream(false);
}

void StreamingMount::Stream(bool on) {
  // The nozzle and the sound are both optional.
  if (const auto nozzle = Owner().Find(Nozzle())) nozzle->GetComponent<ParticleSystem>()->emission = on;
  if (const auto hiss = GetComponent<AudioSource>()) on ? hiss->Play() : hiss->Stop();
}

Handle<SceneObject> StreamingMount::Aim(float reach, float lift) const {
  return Physics::Raycast(Vec2(Position()) + Vec2(0, lift), {1, 0}, reach, m_CharacterLayer).Owner();
}

DEFINE_TYPE(Parfume) {
  FIELD(m_Loop);
  FIELD(m_SprayEmotion);
  FIELD(m_LastTarget);
}

void Parfume::ActionStay(Vec3 pointer) {
  Spray();
  Base::ActionStay(pointer);
}

void Parfume::Spray() {
  const Handle<SceneObject> hit = Aim(kSprayReach);
  // While the stream meets something, a remembered target blocks a new reaction. A frame that
  // meets nothing forgets it, as does the loop.
  if (hit && m_LastTarget) return;
  m_LastTarget = nullptr;
  const Handle<Character> target = hit ? hit->GetComponent<Character>() : nullptr;
  if (!target) return;
  Log::Debug("play");
  if (m_Loop) Log::Debug("loop");
  Reach(*target);
}

void Parfume::Reach(Character& target) {
  m_LastTarget = target;
  target.PlayFacialExpression(m_SprayEmotion);
  // A routine left from an earlier reaction would otherwise forget the new target too soon.
  loop_.Stop();
  if (m_Loop) loop_ = StartRoutine(LoopEmotion(kLoopTime));
}

Routine Parfume::LoopEmotion(float delay) {
  Log::Debug(fmt::format("{}", delay));
  co_await Seconds(delay);
  Log::Debug("end anim");
  m_LastTarget = nullptr;
}

DEFINE_TYPE(HairDryerMovable) {}

void HairDryerMovable::Spray() {
  const Handle<SceneObject> hit = Aim(kDryerReach);
  if (!hit) return Stop();
  // Meeting something other than hair or a beard changes nothing, so wind that has begun goes on.
  if (!StylesAt(*hit)) return;
  const Handle<Character> target = hit->GetComponentInParent<Character>();
  // The first character is released here; the new one is picked up on a later frame.
  if (blown_ && blown_ != target) return Stop();
  if (m_LastTarget || !target) return;
  blown_ = target;
  Reach(*target);
  ShowWind(*target, true);
}

void HairDryerMovable::Stop() {
  // Uses `blown_` because the loop may have cleared `m_LastTarget` while the eyes are still shut.
  if (blown_) ShowWind(*blown_, false);
  blown_ = m_LastTarget = nullptr;
}

void HairDryerMovable::ActionUp(Vec3 pointer) {
  Stop();
  Base::ActionUp(pointer);
}

DEFINE_TYPE(HairSpray) {
  FIELD(m_Color);
  FIELD(m_Delta);
}

void HairSpray::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  m_Delta = 0;
}

void HairSpray::ActionStay(Vec3 pointer) {
  Base::ActionStay(pointer);
  ChangeColor();
}

void HairSpray::ChangeColor() {
  const Handle<SceneObject> hit = Aim(kSprayReach, 0.2f);
  const Handle<SceneObject> styles = hit ? StylesAt(*hit) : nullptr;
  if (!styles) return;
  for (const Handle<SceneObject>& style : styles->Children()) {
    if (!style->IsActiveSelf()) continue;
    // Each frame covers a share of the remaining distance, and the share itself grows from 0. At
    // 60 frames a second and one visible style it gains 1/3000 a frame, so after one second the
    // share is 0.02, yet about 45% of the way is already done.
    DyeStyle(*style, Lerp(ColorOfStyle(*style), m_Color, m_Delta), style->Tag() != kKeepsTrimmings);
    m_Delta += Time::Delta() / kTintTime;
  }
}

}  // namespace game
