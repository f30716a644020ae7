/*
 * Runs the paddles and limits where the cart may go. Picking the paddles up brings them together,
 * and touching a character while they are held starts a laugh, a jolt, sparks and a sound. Letting
 * go ends the jolts and sends the paddles home. The cart checks its two instruments at the start
 * of each drag.
 */
#include "game/props/clinic/tethered/emergency_cart.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/world/characters/character.h"
#include "game/world/mounts/mount_refactor.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr float kGlideTime = 0.4f;

/// The jolt is no pose, so it goes straight to the animator: a patient in bed must stay lying.
void SetJolting(Handle<Character> patient, bool jolting) {
  if (patient) patient->m_Animator->SetBool("ElectrickShock", jolting);
}

void FitTouchArea(BoxCollider& box, bool together) {
  // The right edge stays put, as -0.24 + 0.44 and -0.5 + 0.7 both make 0.2. Only the left edge
  // moves, from -1.2 to -0.68.
  box.SetOffset({together ? -0.24f : -0.5f, 0});
  box.SetSize({together ? 0.88f : 1.4f, 0.55f});
}

}  // namespace

DEFINE_TYPE(ElectrickShock) {
  FIELD(m_Tweens);
  FIELD(m_HeartTween);
}

void ElectrickShock::OnStart() {
  Base::OnStart();
  m_StartPosition = Owner().LocalPosition();
  m_TweenReturn = GetComponent<TweenLocalPosition>();
  m_Parent = Owner().Parent();
  m_OtherPart = Owner().Find("HeartBeat1");
  m_OtherPartInitPosition = m_OtherPart->LocalPosition();
  FitTouchArea(*GetComponent<BoxCollider>(), false);
}

void ElectrickShock::ActionDown(Vec3 pointer) {
  // A glide home that is still running would pull against the drag.
  m_TweenReturn->SetEnabled(false);
  Base::ActionDown(pointer);
  SetTogether(true);
}

void ElectrickShock::ActionUp(Vec3 pointer) {
  // OnContactExit ignores paddles that are not pressed, so whoever is still being touched must be
  // calmed here.
  for (const auto& patient : std::exchange(m_Characters, {})) SetJolting(patient, false);
  GetComponent<AudioSource>()->Stop();
  GlideHome();
  SetTogether(false);
  Base::ActionUp(pointer);
}

void ElectrickShock::SetTogether(bool together) {
  FitTouchArea(*GetComponent<BoxCollider>(), together);
  // Worked out from the stored position, not the current one, so repeated grabs never add up.
  TweenLocalPosition::Begin(m_OtherPart, kGlideTime, m_OtherPartInitPosition * (together ? 0.5f : 1.f));
  if (m_HeartTween) m_HeartTween->SetActive(together);
}

void ElectrickShock::GlideHome() {
  // The start position is local to this parent, so the parent must be back before the glide
  // begins.
  Owner().SetParent(m_Parent);
  m_TweenReturn->RestartTo(m_StartPosition);
  PlaySound(CustomSoundType::SnapSound, kGlideTime);
}

void ElectrickShock::OnContactEnter(Collider& other) {
  const Handle<Character> patient = other.GetComponent<Character>();
  if (!m_Pressed || !patient) return;
  // OnContactStay comes through here again, so this check keeps the laugh and the sound from
  // restarting. The jolt and the sparks do repeat.
  if (std::ranges::count(m_Characters, patient) == 0) {
    patient->PlayVibratingFacialExpression(ExpressionType::Laugh);
    m_Characters.push_back(patient);
    GetComponent<AudioSource>()->Play();
  }
  SetJolting(patient, true);
  for (const auto& spark : m_Tweens) {
    spark->Reset();
    spark->Play(true);
  }
}

void ElectrickShock::OnContactStay(Collider& other) {
  if (m_Timer.IsDue()) OnContactEnter(other);
}

void ElectrickShock::OnContactExit(Collider& other) {
  const Handle<Character> patient = other.GetComponent<Character>();
  if (!m_Pressed || !patient) return;
  std::erase(m_Characters, patient);
  SetJolting(patient, false);
  if (m_Characters.empty()) GetComponent<AudioSource>()->Stop();
  for (const auto& spark : m_Tweens) {
    spark->Sample(1, true);
    spark->SetEnabled(false);
  }
}

DEFINE_TYPE(ShockMaskPulseDevice) {
  FIELD(m_BreathMask);
  FIELD(m_HeartBeatClip);
  FIELD(m_CenterObj2);
}

void ShockMaskPulseDevice::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  m_CanChangeFloor = !m_BreathMask->m_IsMounted && !m_HeartBeatClip->m_IsMounted;
}

Vec3 ShockMaskPulseDevice::GetRadiusLimitPosition(Vec3 point) {
  if (!m_LimitRadius) return point;
  Vec2 limited = point;
  // A point within reach of a centre is left alone, and one beyond it is pulled back to the
  // radius. With radius 2 and centres at x 0 and 1, a point at 5 becomes 2, which the second
  // centre leaves as it is.
  for (const auto& centre : {m_CenterObj, m_CenterObj2}) {
    if (centre) limited = MoveTowards(Vec2(centre->Position()), limited, m_Radius);
  }
  return WithZ(limited, point.z);
}

}  // namespace game
