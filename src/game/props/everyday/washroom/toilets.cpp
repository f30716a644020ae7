/*
 * Runs the toilets, the cabin's door and the flush. Door and lid each flip m_Open on a press and
 * derive everything else from it: touch area, sound, and which colliders are live. The door also
 * parks its occupant's colliders in m_CollRef while it is shut, and the cabin's seat reads the
 * door's m_Open before it takes anyone. The flush stands apart, with m_Playing as its lock.
 */
#include "game/props/everyday/washroom/toilets.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/props/clinic/handling/patient.h"
#include "game/world/characters/character.h"
#include "game/world/tweens/pose_tweens.h"
#include "library/functional/log.h"

namespace game {

DEFINE_TYPE(ToiletAnimSnapper) {}

void ToiletAnimSnapper::PlaySnapSound() {
  constexpr std::array kToots{CustomSoundType::Perdzia1, CustomSoundType::Perdzia2,
                              CustomSoundType::Perdzia3};
  Base::PlaySnapSound();
  PlaySound(kToots[Random::Range(0, static_cast<int>(kToots.size()))]);
}

DEFINE_TYPE(SnapperToiletSeat) {
  FIELD(m_Door);
}

bool SnapperToiletSeat::CanTake(const Snapper& thing) const {
  // A shut door refuses before the base class is asked at all.
  return m_Door->m_Open && Base::CanTake(thing);
}

DEFINE_TYPE(WCFlap) {
  FIELD(m_Open);
  FIELD(m_Collider);
  FIELD(m_SoundOpen);
  FIELD(m_SoundClose);
}

void WCFlap::SetTouchArea(Vec2 offset, Vec2 size) {
  m_Collider->SetOffset(offset);
  m_Collider->SetSize(size);
}

void WCFlap::PlaySwingSound(float seconds_to_shut) {
  AudioSource& source = *GetComponent<AudioSource>();
  source.SetClip(m_Open ? m_SoundOpen : m_SoundClose);
  // Opening sounds at once, shutting only when the flap arrives: the door passes 0.4 seconds, the
  // lid 0.2.
  source.PlayDelayed(m_Open ? 0 : seconds_to_shut);
}

DEFINE_TYPE(WCDoor) {
  FIELD(m_RotateTween);
  FIELD(m_WCFloor);
  FIELD(m_WCSeat);
  FIELD(m_WCTrash);
}

void WCDoor::OnStart() {
  Base::OnStart();
  // Brings touch area, colliders and rotation into line with the authored m_Open, then skips the
  // tween so that the door doesn't visibly swing at the start.
  Swing();
  m_RotateTween->SkipToEnd();
}

void WCDoor::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  m_Open = !m_Open;
  Swing();
  PlaySwingSound(0.4f);
  if (m_Open) {
    ActionDown_Open();
  } else {
    ActionDown_Close();
  }
}

void WCDoor::Swing() {
  if (m_Open) {
    SetTouchArea({-0.26f, -0.34f}, {0.55f, 3.9f});
  } else {
    SetTouchArea({1.1f, 0}, {2.2f, 3.2f});
  }
  m_WCFloor->SetEnabled(m_Open);
  m_WCTrash->SetEnabled(m_Open);
  m_RotateTween->Play(m_Open);
}

void WCDoor::ActionDown_Open() {
  // The exchange empties the list, so each collider is switched back on once and the next shutting
  // starts afresh. A collider may have been destroyed meanwhile; that is logged only if the seat
  // still holds something.
  for (const Handle<Collider>& collider : std::exchange(m_CollRef, {})) {
    if (collider) {
      collider->SetEnabled(true);
    } else if (m_WCSeat->m_HoldingObject) {
      Log::Error("ActionDown missing Collider in array");
    }
  }
}

void WCDoor::ActionDown_Close() {
  const Handle<Character> occupant = PatientOf(m_WCSeat);
  if (!occupant) return;
  m_CollRef = occupant->GetComponentsInChildren<Collider>();
  // Colliders that were already off are dropped before the rest are disabled, so opening won't
  // switch them on. Of five with two off, three are remembered and later restored.
  std::erase_if(m_CollRef, [](const Handle<Collider>& collider) { return !collider->IsEnabled(); });
  for (const Handle<Collider>& collider : m_CollRef) collider->SetEnabled(false);
}

DEFINE_TYPE(WCToiletToggle) {
  FIELD(m_Snapper);
  FIELD(m_Garbage);
}

void WCToiletToggle::OnStart() {
  Base::OnStart();
  ShowBowl();
}

/// The animator starts with the lid down whenever the floor is entered.
void WCToiletToggle::OnActivated() {
  // The trigger flips the lid rather than setting it, so sending it while m_Open is false would
  // raise the lid on screen against the flag.
  if (m_Open) GetComponent<Animator>()->SetTrigger("Toggle");
}

void WCToiletToggle::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  GetComponent<Animator>()->SetTrigger("Toggle");
  m_Open = !m_Open;
  PlaySwingSound(0.2f);
  ShowBowl();
}

void WCToiletToggle::ShowBowl() {
  if (m_Open) {
    SetTouchArea({-0.08f, 0.24f}, {0.76f, 1.34f});
  } else {
    SetTouchArea({-0.1f, -0.18f}, {0.8f, 0.5f});
  }
  // With the lid down the seat's collider is off, which is what keeps anyone from sitting.
  m_Snapper->SetEnabled(m_Open);
  m_Garbage->SetActive(m_Open);
}

DEFINE_TYPE(WC_Flush) {
  FIELD(m_Sound);
  FIELD(m_WaterL);
  FIELD(m_WaterR);
  FIELD(m_This);
  FIELD(m_Active);
  FIELD(m_Playing);
}

void WC_Flush::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  ShowPressed(true);
  Flush();
}

void WC_Flush::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  ShowPressed(false);
}

void WC_Flush::Flush() {
  constexpr float kRefillSeconds = 2;
  // Both ActionDown() and ActionClick() get here. The flag lets the first through and drops the
  // others until ResetPlay() runs two seconds later, so a press and its quick click make one
  // flush.
  if (std::exchange(m_Playing, true)) return;
  GetComponent<AudioSource>()->Play();
  m_WaterL->Play();
  m_WaterR->Play();
  Invoke([this] { ResetPlay(); }, kRefillSeconds);
}

void WC_Flush::ShowPressed(bool pressed) {
  m_This->SetEnabled(!pressed);
  m_Active->SetEnabled(pressed);
}

}  // namespace game
