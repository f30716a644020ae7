/*
 * Lets body parts of a character put on, hold up and drop mounts. Contact with a pressed mount
 * registers a handler for its release; that handler calls PutOn, which clears the place, attaches
 * the mount and registers another handler that takes it off at the next press. m_MountedObject can
 * still name a mount that has been dropped, so worn_on tells whether it is really worn here.
 * RemoveCurrentMount drops a mount to make room, whereas ReleaseObject detaches it and forgets it.
 * Each frame a hand also blends its arm layer towards the thing it reaches for or holds.
 */
#include "game/world/characters/character_trigger.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "game/props/clinic/liquids/liquid_container.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/characters/character.h"
#include "game/world/mounts/animating_mount.h"
#include "game/world/mounts/arms_up_mount.h"
#include "game/world/mounts/limited_position_mount.h"
#include "game/world/tweens/pose_tweens.h"
#include "library/functional/log.h"

namespace game {
namespace {

// Between the two distances a pressed target leaves the weight goal unchanged, so the arm does not
// flicker at a single border.
constexpr float kReachFor = 0.5f;
constexpr float kGiveUpBeyond = 1;
constexpr float kArmSpeed = 3;

bool IsHandsType(MountType both, MountType one) {
  return both == MountType::BothHands && (one == MountType::RightHand || one == MountType::LeftHand);
}

// BothHands clashes with RightHand and with LeftHand, in either order, but RightHand and LeftHand
// do not clash with each other.
bool TakeSamePlace(MountType a, MountType b) {
  return a == b || IsHandsType(a, b) || IsHandsType(b, a);
}

bool IsHeldUp(const MountRefactor& mount) {
  return dynamic_cast<const ArmsUpMount*>(&mount) != nullptr;
}

}  // namespace

DEFINE_TYPE(CharacterTrigger) {
  FIELD(m_Parent);
  FIELD(m_AvailableTypes);
  FIELD(m_MountedObject);
  FIELD(m_minDistance);
  FIELD(m_CurrentHandWeight);
}

void CharacterTrigger::OnStart() {
  Base::OnStart();
  m_HandLayer = Name().find("Right") != std::string::npos ? kRightHandLayer : IsLeft() ? kLeftHandLayer : 0;
  // An authored mount skips PutOn, so nothing is dropped for it and no sound or expression is
  // played.
  if (const Handle<MountRefactor> preset = m_MountedObject) {
    MountObject(preset, false);
    AddTakeOffHandler(*preset);
  }
}

void CharacterTrigger::OnActivated() {
  if (m_HandLayer != 0) ShowHandWeight();
}

void CharacterTrigger::OnContactEnter(Collider& other) {
  if (m_Parent->m_Pressed) return;
  for (const auto& mount : other.GetComponents<MountRefactor>()) Offer(*mount);
}

void CharacterTrigger::OnContactStay(Collider& other) {
  // A contact that began before the mount was pressed, or while the wearer was, gets another
  // chance here.
  if (m_Timer.IsDue()) OnContactEnter(other);
}

void CharacterTrigger::OnContactExit(Collider& other) {
  if (!m_Parent || m_Parent->m_Pressed) return;
  if (const auto mount = other.GetComponent<MountRefactor>()) mount->RemoveEvent(ActionType::Up, Owner());
}

bool CharacterTrigger::Fits(MountRefactor& mount) {
  return std::ranges::count(m_AvailableTypes, mount.m_Type) > 0 && mount.CanMount(*this);
}

bool CharacterTrigger::IsPosedOtherwise(const MountRefactor& mount) const {
  return dynamic_cast<const AnimatingMount*>(&mount) && m_Parent->m_LockedAnimation;
}

bool CharacterTrigger::Takes(MountRefactor& mount) {
  return Fits(mount) && !IsPosedOtherwise(mount);
}

bool CharacterTrigger::IsFreeFor(const MountRefactor& mount) const {
  const Handle<MountRefactor> worn = m_MountedObject;
  // RemoveCurrentMount leaves m_MountedObject set, so a mount dropped earlier is recognised by its
  // worn_on no longer being this trigger.
  return !worn || worn->worn_on != this || !TakeSamePlace(mount.m_Type, worn->m_Type);
}

void CharacterTrigger::Offer(MountRefactor& mount) {
  if (!mount.m_Pressed || !Fits(mount)) return;
  const Handle<MountRefactor> offered = mount;
  // The hand reaches even for a mount that the pose check below turns away.
  if (IsHeldUp(mount)) m_HandTarget = offered.As<ArmsUpMount>();
  if (IsPosedOtherwise(mount)) return Log::Debug("cant add on locked");
  // The mount may be gone by the time the handler runs, so it is captured as a handle and tested.
  const auto put_on = [this, offered] {
    if (offered) PutOn(*offered);
  };
  mount.AddEvent(ActionType::Up, Owner(), {this, put_on}, m_minDistance);
}

void CharacterTrigger::PutOn(MountRefactor& mount) {
  ReleaseOtherTethers(mount);
  mount.RemoveEvent(ActionType::Up, Owner());
  // The old mount must go before MountObject overwrites m_MountedObject. The hand is flipped last,
  // because taking off a held-up mount turns it back.
  RemoveCurrentMount(mount, true);
  MountObject(mount, true);
  AddTakeOffHandler(mount);
  if (IsHeldUp(mount)) FlipHand(true);
}

void CharacterTrigger::AddTakeOffHandler(MountRefactor& mount) {
  // The closing 3 stands where Offer passes m_minDistance, so this handler has a wider reach than
  // the default of 1.
  mount.AddEvent(ActionType::Down, Owner(),
                 {this, [this, worn = Handle(mount)] { ReleaseObject(worn, false); }}, 3);
}

void CharacterTrigger::ReleaseOtherTethers(const MountRefactor& mount) {
  const auto* tether = dynamic_cast<const LimitedPositionMount*>(&mount);
  if (!tether) return;
  for (const auto& other : m_Parent->GetComponentsInChildren<CharacterTrigger>()) {
    const auto worn = other->m_MountedObject.As<LimitedPositionMount>();
    // Tethers of the same group may be worn together. The release is not forced, so one with
    // m_CanUnmount off stays on.
    if (other != this && worn && worn->m_MountGroup != tether->m_MountGroup)
      other->ReleaseObject(worn, false);
  }
}

void CharacterTrigger::MountObject(Handle<MountRefactor> mount, bool play_expression) {
  if (!mount) return;
  Pin(mount->Owner());
  mount->worn_on = this;
  // A custom path must name an existing object under the wearer, as the result is dereferenced
  // unchecked.
  mount->SetParent(mount->m_CustomParentPath.empty() ? Owner()
                                                     : *m_Parent->Owner().Find(mount->m_CustomParentPath));
  mount->ApplyMountVisual(*this);
  mount->m_IsMounted = true;
  if (play_expression) {
    mount->MountSound();
    mount->MountEffect();
    if (mount->m_Emotion != ExpressionType::Neutral) m_Parent->PlayFacialExpression(mount->m_Emotion);
  }
  m_MountedObject = mount;
}

// Undoes the attachment but leaves m_MountedObject to the caller. The Down handler goes first, so
// a later press on the loose mount does not release it again.
void CharacterTrigger::TakeOff(MountRefactor& mount, Handle<SceneObject> new_parent) {
  mount.RemoveEvent(ActionType::Down, Owner());
  mount.worn_on = nullptr;
  mount.SetFloor(m_Parent->m_Floor());
  mount.Owner().SetParent(new_parent);
  Unpin(mount.Owner());
  if (IsHeldUp(mount)) FlipHand(false);
  mount.ResetVisual(*this);
}

void CharacterTrigger::RemoveCurrentMount(Handle<MountRefactor> next, bool) {
  const Handle<MountRefactor> worn = m_MountedObject;
  // A null `next` clashes with whatever is worn. With a right-hand mount worn, a BothHands one
  // makes it drop and a left-hand one leaves it.
  if (!worn || worn->worn_on != this || (next && !TakeSamePlace(next->m_Type, worn->m_Type))) return;
  if (next && !IsHeldUp(*next)) {
    m_HandTarget = nullptr;
    m_HandWeightTarget = 0;
  }
  TakeOff(*worn, nullptr);
  // Gravity stays off during the tween, which turns it on again when it lands.
  worn->ApplyGravity(false);
  if (!worn->m_DisabledGravity) TweenMountDown(worn->Owner(), {});
  if (const auto cup = worn->GetComponent<LiquidContainer>()) cup->RotateToIdle();
}

void CharacterTrigger::ReleaseObject(Handle<MountRefactor> mount, bool force) {
  // `force` overrides m_CanUnmount, but a mount that is not mounted is ignored either way.
  if (!mount || !mount->m_IsMounted || !(force || mount->m_CanUnmount)) return;
  TakeOff(*mount, m_Parent->m_InGUI ? CurrentFloorObject() : FloorObject(m_Parent->m_Floor()));
  if (m_MountedObject && m_MountedObject->m_CanKillMyAnim)
    m_Parent->PlayFacialExpressionFast(ExpressionType::Neutral);
  m_MountedObject = nullptr;
}

void CharacterTrigger::TweenMountDown(SceneObject& thing, Vec3 offset) {
  GravityObject& dropped = *thing.GetComponent<GravityObject>();
  Vec3 target(thing.Position().x, m_Parent->Position().y, m_Parent->Position().z - 0.1f);
  // The holder's own floor: a ride may have begun with the release that took the hand.
  if (const float edge = m_CameraControll().GetFloorRect(m_Parent->m_Floor()).y; Position().y < edge) {
    target.y = edge + 0.2f;
  } else {
    // Puts the bottom of the thing on the ground. From y 2 with a hit 1.5 below and a bottom
    // centre of -0.4, the target is 2 - (1.5 - 0.4) = 0.9, and its bottom lies at 0.5, where the
    // ray hit.
    target.y -=
        Physics::Raycast(target, {0, -1}, 100, dropped.m_Mask).distance + dropped.m_Bottom().m_Center.y;
  }
  CancelFall(thing);
  const auto land = [&dropped] {
    // A thing picked up again during the 0.2 seconds must not start falling in the child's hand.
    if (!dropped.m_Pressed) dropped.ApplyGravity(true);
  };
  TweenPosition::Begin(thing, 0.2f, target, thing.Position() + offset, {dropped, land},
                       UITweener::Method::EaseOut);
}

void CharacterTrigger::Empty(Handle<CharacterTrigger> other) {
  if (!other) return;
  // Passing false keeps the other trigger from emptying this one in turn, which would send hand
  // and chest back and forth. The drop does not forget the mount, so the next line does.
  other->RemoveCurrentMount(nullptr, false);
  other->m_MountedObject = nullptr;
}

void CharacterTrigger::FlipHand(bool flipped) {
  if (const auto hand = Owner().Find("Hand")) hand->GetComponent<SpriteRenderer>()->SetFlipY(flipped);
}

void CharacterTrigger::OnFrame() {
  if (m_HandLayer == 0) return;
  AimHand();
  if (m_CurrentHandWeight == m_HandWeightTarget) return;
  m_CurrentHandWeight = MoveTowards(m_CurrentHandWeight, m_HandWeightTarget, kArmSpeed * Time::Delta());
  ShowHandWeight();
  // Runs just on frames where the weight moves. At 3 per second a full raise takes a third of a
  // second.
  m_Parent->RecalculateAnimator(m_HandWeightTarget > 0);
}

void CharacterTrigger::AimHand() {
  const float distance = m_HandTarget ? Distance2D(Position(), m_HandTarget->Position()) : kInfinity;
  if (distance < kReachFor) {
    // An empty hand is raised halfway towards a near target, and fully once it holds something.
    m_HandWeightTarget = m_MountedObject ? 1 : 0.5f;
  } else if (!m_HandTarget || !m_HandTarget->m_Pressed || (distance > kGiveUpBeyond && !m_MountedObject)) {
    // A hand that another thing has tempted goes back to holding up its own.
    m_HandTarget = m_MountedObject.As<ArmsUpMount>();
    m_HandWeightTarget = m_HandTarget ? 1 : 0;
  } else if (distance > kGiveUpBeyond) {
    // Something is mounted here, or the branch above would have been taken. The pressed target is
    // kept, so the hand reaches again if it comes back.
    m_HandWeightTarget = IsHeldUp(*m_MountedObject) ? 1 : 0;
  }
}

void CharacterTrigger::ShowHandWeight() {
  // The right hand's 2 becomes animator layer 4 and the left hand's 3 becomes 5. Callers rule out
  // 0, which would address a layer that is not an arm.
  if (m_Parent->m_Animator) m_Parent->m_Animator->SetLayerWeight(m_HandLayer + 2, m_CurrentHandWeight);
}

DEFINE_TYPE(CharacterTriggerBody) {}

void CharacterTriggerBody::RemoveCurrentMount(Handle<MountRefactor> next, bool call_from_self) {
  Base::RemoveCurrentMount(next, false);
  // The hands are emptied even when the chest itself had nothing to drop.
  if (!call_from_self) return;
  Empty(m_Parent->m_LeftTrigger);
  Empty(m_Parent->m_RightTrigger);
}

DEFINE_TYPE(CharacterTriggerHand) {}

void CharacterTriggerHand::RemoveCurrentMount(Handle<MountRefactor> next, bool call_from_self) {
  Base::RemoveCurrentMount(next, call_from_self);
  if (call_from_self) Empty(m_Parent->m_BodyTrigger);
}

DEFINE_TYPE(HatTrigger) {}

}  // namespace game
