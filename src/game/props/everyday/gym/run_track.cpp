/*
 * Runs a treadmill from two sides: the button holds the speed, and the snapper tells it who is
 * running. A press changes m_TargetSpeed at once, and the wind and the sound follow that. The
 * ChangeSpeed routine then moves m_CurrentSpeed there frame by frame and passes it on to the
 * runner's animator and the dial. When the runner changes, the snapper makes the button choose its
 * clip and volume again.
 */
#include "game/props/everyday/gym/run_track.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "game/props/clinic/behaviours/ambient.h"
#include "game/props/clinic/tethered/monitored_mounts.h"
#include "game/world/audio/audio_controller.h"
#include "game/world/characters/character.h"

namespace game {
namespace {

constexpr float kAcceleration = 5, kScrollAcceleration = 10;
constexpr float kLoadedVolume = 0.3f, kEmptyVolume = 0.12f;
constexpr float kDialDegreesPerStep = 36;

// Rounds to the nearest step, so 2.9999 gives 3, where a bare cast would give 2.
int StepOf(float speed) {
  return static_cast<int>(std::nearbyint(speed));
}

float ScrollSpeedFor(float speed) {
  constexpr std::array kScrollSpeeds{0.f, -3.f, -9.f, -11.f, -16.f};
  const int step = StepOf(speed);
  // A step outside the table lets the belt stand still instead of reading past its end.
  return step >= 0 && step < std::ssize(kScrollSpeeds) ? kScrollSpeeds[step] : 0;
}

void SetPace(Handle<Character> runner, float speed) {
  if (runner) runner->GetComponent<Animator>()->SetFloat("RunTrackSpeed", speed);
}

}  // namespace

DEFINE_TYPE(RunTrackButton) {
  FIELD(m_TargetSpeed);
  FIELD(m_CurrentSpeed);
  FIELD(m_Character);
  FIELD(m_TextureOffset);
  FIELD(m_AClips);
  FIELD(m_HeartClip);
  FIELD(m_WindParticle);
  FIELD(needle);
}

void RunTrackButton::OnStart() {
  Base::OnStart();
  m_Audio = GetComponent<AudioSource>();
  m_Process = StartRoutine(ChangeSpeed(m_TargetSpeed));
}

void RunTrackButton::OnActivated() {
  // An activation that comes before m_Audio has been fetched skips the sound and the wind.
  if (m_Audio) {
    ChooseSound();
    ShowWind();
  }
  ApplySpeed();
}

void RunTrackButton::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  // Wraps after the top speed: 3 becomes 4, and 4 becomes fmod(5, 5), which is 0.
  m_TargetSpeed = std::fmod(m_TargetSpeed + 1, kTopSpeed + 1.f);
  if (m_Character && m_TargetSpeed != 0)
    m_Character->PlayFacialExpression(m_TargetSpeed == kTopSpeed ? ExpressionType::Laugh
                                                                 : ExpressionType::Wow);
  ShowWind();
  ChooseSound();
  if (m_HeartClip) m_HeartClip->CheckSounds();
  // The old routine has to end first, or two of them would pull m_CurrentSpeed towards different
  // targets.
  m_Process.Stop();
  m_Process = StartRoutine(ChangeSpeed(m_TargetSpeed));
}

void RunTrackButton::ShowWind() {
  if (m_TargetSpeed == kTopSpeed) {
    m_WindParticle->Play();
  } else {
    m_WindParticle->Stop();
  }
}

Routine RunTrackButton::ChangeSpeed(float target) {
  float& scroll = m_TextureOffset->m_Speed;
  float goal = 0;
  while (m_CurrentSpeed != target) {
    m_CurrentSpeed = MoveTowards(m_CurrentSpeed, target, kAcceleration * Time::Delta());
    goal = ScrollSpeedFor(target);
    scroll = MoveTowards(scroll, goal, kScrollAcceleration * Time::Delta());
    ApplySpeed();
    co_await NextFrame();
  }
  // The belt can lag behind the speed. Going from 0 to 1 takes about 0.2 seconds, in which the
  // scroll gets to about -2 of its -3, so the rest is made up here.
  scroll = goal;
}

void RunTrackButton::ApplySpeed() {
  SetPace(m_Character, m_CurrentSpeed);
  // The needle stands at 72 degrees for speed 0, at 0 for speed 2 and at -72 for speed 4.
  if (needle) needle->SetLocalEuler({0, 0, (kTopSpeed / 2.f - m_CurrentSpeed) * kDialDegreesPerStep});
}

void RunTrackButton::ChooseSound() {
  // The snapper can call this from its own OnStart, before the button's OnStart has run.
  if (!m_Audio) m_Audio = GetComponent<AudioSource>();
  const float volume = m_Character ? kLoadedVolume : kEmptyVolume;
  GetComponent<AudioController>()->m_MaxVolume = volume;
  m_Audio->SetVolume(volume);
  if (m_TargetSpeed == 0) return m_Audio->Stop();
  // Speed 1 uses clip 0 with a runner and 1 without, speed 4 uses 6 and 7, so the list needs eight
  // clips. Speed 0 would give a negative index, hence the return above.
  m_Audio->SetClip(m_AClips.at(2 * StepOf(m_TargetSpeed) - (m_Character ? 2 : 1)));
  m_Audio->Play();
}

DEFINE_TYPE(RunTrackSnapper) {
  FIELD(m_Character);
  FIELD(m_HeartClip);
}

void RunTrackSnapper::OnStart() {
  Base::OnStart();
  if (m_Character) SetRunner(m_Character);
}

void RunTrackSnapper::OnSnapped(Snapper& thing) {
  Base::OnSnapped(thing);
  SetRunner(thing.GetComponent<Character>());
}

void RunTrackSnapper::OnReleased(Snapper& thing) {
  Base::OnReleased(thing);
  // This must come before SetRunner clears m_Character, or the one who leaves would keep on
  // running.
  SetPace(m_Character, 0);
  SetRunner(nullptr);
}

void RunTrackSnapper::PlayEmotion(Handle<Character> character) {
  const float speed = SpeedButton().m_TargetSpeed;
  if (!character || speed == 0) return;
  if (speed == RunTrackButton::kTopSpeed) return character->PlayFacialExpression(ExpressionType::Laugh);
  Base::PlayEmotion(character);
}

RunTrackButton& RunTrackSnapper::SpeedButton() {
  if (!m_SpeedButton) m_SpeedButton = Owner().Find("RunTrackFront")->GetComponent<RunTrackButton>();
  return *m_SpeedButton;
}

void RunTrackSnapper::SetRunner(Handle<Character> runner) {
  m_Character = runner;
  RunTrackButton& button = SpeedButton();
  // The button has to know the runner first, as both its sound and its pace depend on m_Character.
  button.SetCharacter(runner);
  button.ChooseSound();
  if (m_HeartClip) m_HeartClip->CheckSounds();
  button.ApplySpeed();
}

}  // namespace game
