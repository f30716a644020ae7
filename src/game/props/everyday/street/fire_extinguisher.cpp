/*
 * Makes an extinguisher spray from press to release and then either fall or glide back to its
 * bracket. The holder's zone only sets m_InTrigger on contact, and ActionUp reads that flag to
 * choose between the two. The start position and the parent, both kept in OnStart, are what the
 * glide returns it to.
 */
#include "game/props/everyday/street/fire_extinguisher.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr Vec3 kRaisedTip{0, 0, -45};

void SetInZone(const Collider& other, bool inside) {
  if (FireExtinguisherHolder::Fits(other.Owner()))
    other.GetComponent<FireExtinguisher>()->m_InTrigger = inside;
}

}  // namespace

DEFINE_TYPE(FireExtinguisher) {
  FIELD(m_InTrigger);
}

void FireExtinguisher::OnStart() {
  m_StartPosition = Position();
  wall_ = Owner().Parent();
  m_Particles = Owner().Find("Fire_Tip/Particles")->GetComponent<ParticleSystem>();
  m_TweenRotation = Owner().Find("Fire_Tip")->GetComponent<TweenRotation>();
  m_TweenReturn = GetComponent<TweenPosition>();
  m_Particles->emission = false;
  Base::OnStart();
  // Undoes any move made by Base::OnStart, so that it begins at the very spot to which it later
  // returns.
  SetPosition(m_StartPosition);
}

void FireExtinguisher::ActionDown(Vec3 pointer) {
  // A glide that is still running would pull it away from the finger.
  m_TweenReturn->SetEnabled(false);
  Spray(true);
  Base::ActionDown(pointer);
}

void FireExtinguisher::ActionUp(Vec3 pointer) {
  Spray(false);
  // Inside the zone gravity stays off, or the fall would work against the glide that starts below.
  EnableGravity(!m_InTrigger);
  Base::ActionUp(pointer);
  if (m_InTrigger) EnableTweenReturn();
}

void FireExtinguisher::Spray(bool on) {
  AudioSource& hiss = *GetComponent<AudioSource>();
  on ? hiss.Play() : hiss.Stop();
  EnableTweenRotation(on);
  m_Particles->emission = on;
}

void FireExtinguisher::EnableTweenRotation(bool open) {
  m_TweenRotation->SetValue(open ? Vec3() : kRaisedTip);
  m_TweenRotation->RestartTo(open ? kRaisedTip : Vec3());
}

void FireExtinguisher::EnableTweenReturn() {
  // It may still belong to the elevator, or to whatever else it last stood on.
  Owner().SetParent(wall_);
  m_TweenReturn->RestartTo(m_StartPosition);
}

DEFINE_TYPE(FireExtinguisherHolder) {}

bool FireExtinguisherHolder::Fits(const SceneObject& thing) {
  return thing.Tag() == "FireExtinguisher" && thing.GetComponent<FireExtinguisher>();
}

void FireExtinguisherHolder::OnContactEnter(Collider& other) {
  SetInZone(other, true);
}

void FireExtinguisherHolder::OnContactExit(Collider& other) {
  SetInZone(other, false);
}

}  // namespace game
