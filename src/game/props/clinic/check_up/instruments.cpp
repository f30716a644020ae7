/*
 * Lets instruments react to a patient's collider and to the finger that holds them. The
 * thermometer and the hammer take notice of a patient only if they are pressed when the contact
 * begins, and forget him when it ends. The thermometer counts its time in `ActionStay`; once the
 * reading has started, tweens and a timer carry it through, even if the contact ends.
 */
#include "game/props/clinic/check_up/instruments.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "game/props/clinic/nursery/baby.h"
#include "game/world/characters/character.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr float kMeasuringTime = 0.5f, kReadingTime = 4;
constexpr Vec3 kEmptyColumn{1, 0, 1};

}  // namespace

DEFINE_TYPE(Thermometer) {
  FIELD(m_FillObj);
  FIELD(m_Extended);
}

void Thermometer::OnContactEnter(Collider& other) {
  if (m_Pressed && (other.GetComponent<Character>() || other.GetComponent<Baby>())) m_Current = other;
}

void Thermometer::OnContactExit(Collider& other) {
  if (m_Current != &other) return;
  m_Current = nullptr;
  // Readies it for the next contact, which needs its own full half second: 0.3 seconds gained in
  // this one are not carried over.
  m_Extended = false;
  m_TimePassed = 0;
}

void Thermometer::ActionStay(Vec3 pointer) {
  Base::ActionStay(pointer);
  if (!m_Current || m_Extended) return;
  // The count runs up to the half second; the reading starts on the frame after.
  if (m_TimePassed < kMeasuringTime) {
    m_TimePassed += Time::Delta();
    return;
  }
  PlaySound(CustomSoundType::TermometrasOn);
  m_Extended = true;
  ExpandTween();
}

void Thermometer::ExpandTween() {
  // Drops the fall still due from the last reading, which would empty the column during this one.
  CancelInvoke();
  // Undisturbed, a reading takes 5.5 seconds: 1 to rise, 4 on show and 0.5 to fall.
  const auto show_reading = [this] {
    PlaySound(CustomSoundType::TermometrasJam);
    Invoke([this] { ContractTween(); }, kReadingTime);
  };
  TweenScale::Begin(m_FillObj, 1, kEmptyColumn, {1, Random::Range(0.45f, 0.8f), 1}, {this, show_reading});
}

void Thermometer::ContractTween() {
  PlaySound(CustomSoundType::TermometrasJam);
  TweenScale::Begin(m_FillObj, 0.5f, kEmptyColumn);
}

DEFINE_TYPE(EarTool) {
  FIELD(m_Light);
}

void EarTool::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  m_Light->SetActive(true);
}

void EarTool::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  m_Light->SetActive(false);
}

DEFINE_TYPE(Hammer) {
  FIELD(m_Character);
}

void Hammer::OnStart() {
  Base::OnStart();
  m_Animator = GetComponent<Animator>();
}

void Hammer::OnContactEnter(Collider& other) {
  const Handle<Character> character = other.GetComponent<Character>();
  if (!m_Pressed || !character) return;
  m_Character = character;
  character->PlayFacialExpression(ExpressionType::Wow);
  m_Animator->SetEnabled(true);
}

void Hammer::OnContactExit(Collider& other) {
  // Owners are compared because the exit names a collider, while `m_Character` is another
  // component. `m_Pressed` is not asked, so a hammer let go in mid-contact still stops when the
  // contact ends.
  if (!m_Character || &other.Owner() != &m_Character->Owner()) return;
  m_Animator->SetEnabled(false);
  m_Character = nullptr;
}

}  // namespace game
