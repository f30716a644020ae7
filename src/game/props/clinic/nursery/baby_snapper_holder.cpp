/*
 * Poses whatever arrives in a place, undresses it if asked, and times a baby's face and sounds.
 * `Pose` sets one animator bool at arrival and clears it at release, and leaves its name in
 * `m_lastState`, from which `Baby::OnActivated` chooses the pose again.
 */
#include "game/props/clinic/nursery/baby_snapper_holder.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "game/props/clinic/nursery/nappies.h"

namespace game {
namespace {

constexpr std::array kToots{CustomSoundType::Perdzia1, CustomSoundType::Perdzia2, CustomSoundType::Perdzia3};

void Undress(const Snapper& baby) {
  const Handle<SceneObject> hips = baby.Owner().Find("DiapersHolder");
  if (const auto place = hips ? hips->GetComponent<DiapersSnapperHolder>() : nullptr) place->DropNappy();
}

}  // namespace

DEFINE_TYPE(BabySnapperHolder) {
  FIELD(m_BabyEmotion);
  FIELD(m_AnimationState);
  FIELD(m_RemoveDiapers);
}

void BabySnapperHolder::OnStart() {
  Base::OnStart();
  if (!m_SnapObject) return;
  // Once more, silently again, and this time with the pose and the rest of the arrival.
  m_SkippedStartSnap = false;
  SnapDelegate(*m_SnapObject, true);
  // The call is virtual, so a derived place such as the bath also does its own part of the arrival
  // for a baby that starts in it.
  OnSnapped(*m_SnapObject);
}

void BabySnapperHolder::OnSnapped(Snapper& thing) {
  Base::OnSnapped(thing);
  Pose(thing, true);
  if (m_RemoveDiapers) Undress(thing);
}

void BabySnapperHolder::OnReleased(Snapper& thing) {
  Base::OnReleased(thing);
  Pose(thing, false);
}

void BabySnapperHolder::Pose(Snapper& thing, bool posed) const {
  if (const auto animator = thing.GetComponent<Animator>()) animator->SetBool(m_AnimationState, posed);
  if (const auto baby = thing.GetComponent<Baby>()) baby->m_lastState = posed ? m_AnimationState : "";
}

void BabySnapperHolder::PlaySnapSound() {
  if (!m_SnapObject) return;
  // This runs 0.1 seconds later, so `PlayBabySound` looks at `m_SnapObject` afresh: the baby may
  // have left by then.
  if (m_SkippedStartSnap) Invoke([this] { PlayBabySound(); }, 0.1f);
  Base::PlaySnapSound();
  if (Name() == "BabyToilet") PlaySound(kToots.at(Random::Range(0, int{kToots.size()})));
}

void BabySnapperHolder::PlayBabySound() {
  if (const auto baby = m_SnapObject ? m_SnapObject->GetComponent<Baby>() : nullptr)
    baby->PlayMouthAnimation(m_BabyEmotion);
}

}  // namespace game
