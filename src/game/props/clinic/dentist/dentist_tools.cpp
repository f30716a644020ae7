/*
 * Runs the tools around the chair from the press to the release of a finger. A handpiece tilts and
 * starts on the press, then stops, straightens and glides to its starting place; its subclasses
 * supply SetRunning, and the drill also passes each held frame to its treatment. The lamp re-aims
 * while it is dragged, and the x-ray viewer sends both press and release through one switch.
 */
#include "game/props/clinic/dentist/dentist_tools.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "game/world/objects/custody.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr float kWorkingTilt = 15;
constexpr float kTiltTime = 0.2f;

}  // namespace

DEFINE_TYPE(DentistHandpiece) {
  OPERATION(RotateTo);
}

void DentistHandpiece::OnStart() {
  m_StartPosition = Position();
  m_TweenReturn = GetComponent<TweenPosition>();
  Base::OnStart();
  // Undoes any move made by the base's start, so that the tool begins where it will return to.
  SetPosition(m_StartPosition);
}

void DentistHandpiece::ActionDown(Vec3 pointer) {
  // A tool caught on its way back must stop gliding, or it would pull against the finger.
  CancelGlide(Owner());
  GetComponent<AudioSource>()->Play();
  Base::ActionDown(pointer);
  SetRunning(true);
  RotateTo(kWorkingTilt);
}

void DentistHandpiece::ActionUp(Vec3 pointer) {
  GetComponent<AudioSource>()->Stop();
  Base::ActionUp(pointer);
  SetRunning(false);
  // Begun after the base's release, so that the glide has the last word on where the tool goes.
  m_TweenReturn->RestartTo(m_StartPosition);
  RotateTo(0);
}

void DentistHandpiece::RotateTo(float degrees) {
  TweenRotation::Begin(Owner(), kTiltTime, Vec3(0, 0, degrees));
}

DEFINE_TYPE(DentistDrill) {}

void DentistDrill::SetRunning(bool running) {
  GetComponent<Animator>()->SetTrigger(running ? "Play" : "Stop");
}

void DentistDrill::ActionStay(Vec3 pointer) {
  // Time counts only in held frames; touching a head is not enough.
  treatment_.Hold();
  Base::ActionStay(pointer);
}

DEFINE_TYPE(DentistSpray) {}

void DentistSpray::OnStart() {
  Base::OnStart();
  m_Particles = Owner().Find("Particles")->GetComponent<ParticleSystem>();
  // Needs `m_Particles`, so it follows the lookup.
  SetRunning(false);
}

void DentistSpray::SetRunning(bool running) {
  m_Particles->emission = running;
}

DEFINE_TYPE(DentistLamp) {
  FIELD(m_LookAtTarget);
}

void DentistLamp::ActionStay(Vec3 pointer) {
  if (m_LookAtTarget) {
    const Vec3 way = m_LookAtTarget->Position() - Position();
    // The 90 degrees allow for the lamp being drawn pointing down: a target straight below gives
    // -90 + 90 = 0, and one to the right gives 0 + 90 = 90.
    Owner().SetEuler({0, 0, glm::degrees(std::atan2(way.y, way.x)) + 90});
  }
  Base::ActionStay(pointer);
}

DEFINE_TYPE(Dentist_Xray) {
  FIELD(m_LampLight);
  FIELD(m_OnObjects);
  FIELD(m_OffObjects);
}

void Dentist_Xray::OnStart() {
  Base::OnStart();
  m_Camera = Owner().Find("Camera")->GetComponent<Camera>();
  m_Audio = GetComponent<AudioSource>();
}

void Dentist_Xray::OnActivated() {
  // Null until OnStart has run. After that, the sound follows the state that the last switch left.
  if (m_Audio) m_IsOn ? m_Audio->Play() : m_Audio->Stop();
}

void Dentist_Xray::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  m_LampLight->delay = 0;
  Switch(true);
}

void Dentist_Xray::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  Switch(false);
}

void Dentist_Xray::Switch(bool on) {
  m_IsOn = on;
  m_LampLight->Play(on);
  m_Camera->SetEnabled(on);
  // Cleared both ways, so that the last picture does not stay in the viewer once the camera is
  // off.
  m_Camera->target->texture->Clear();
  for (const Handle<SceneObject>& object : m_OnObjects) object->SetActive(on);
  for (const Handle<SceneObject>& object : m_OffObjects) object->SetActive(!on);
  on ? m_Audio->Play() : m_Audio->Stop();
  PlaySound(on ? CustomSoundType::LightOn : CustomSoundType::LightOff);
}

}  // namespace game
