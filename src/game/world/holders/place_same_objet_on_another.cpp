/*
 * Builds stacks as a chain of parents, with `m_SnappedBelow` and `m_SnappedTop` as links that are
 * set and cleared in pairs. A falling thing stacks as soon as it touches a twin with room, a
 * dragged one when it is released. `SnapToObject` makes the link and `LetGoOf` cuts it; things
 * higher up stay attached and come along.
 */
#include "game/world/holders/place_same_objet_on_another.h"

#include "engine/physics/collider.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {

DEFINE_TYPE(PlaceSameObjetOnAnother) {
  FIELD(m_SnappedTop);
  FIELD(m_SnappedBelow);
}

void PlaceSameObjetOnAnother::OnStart() {
  Base::OnStart();
  m_SnapPoint = Owner().Find("SnapPoint");
}

bool PlaceSameObjetOnAnother::AreStringsEquals(std::string a, std::string b) {
  // "Plate12" and "Plate3" both become "Plate" and match. The names are copies, so the objects
  // keep theirs.
  for (std::string* name : {&a, &b}) std::erase_if(*name, [](char c) { return c >= '0' && c <= '9'; });
  return a == b;
}

bool PlaceSameObjetOnAnother::HasRoomFor(const Self& other) const {
  // The thing that is on top already still has room, so it can settle back. A twin that is itself
  // part of the other's stack has none, since that would close a loop of parents.
  return m_SnapPoint && (!m_SnappedTop || m_SnappedTop == &other) && !Owner().IsWithin(other.Owner());
}

bool PlaceSameObjetOnAnother::CanStackOn(Handle<Self> target) const {
  return target && target->HasRoomFor(*this) && std::ranges::count(m_InTrigger, target) > 0;
}

void PlaceSameObjetOnAnother::OnContactEnter(Collider& other) {
  if (!m_Pressed && !m_IsFalling) return;
  const Handle<Self> twin = other.GetComponent<Self>();
  if (!twin || !AreStringsEquals(Name(), twin->Name()) || !twin->HasRoomFor(*this)) return;
  // The entry must be there before the snap below, because `CanStackOn` demands a lasting contact.
  m_InTrigger.push_back(twin);
  if (m_IsFalling) return SnapToObject(*twin);
  AddEvent(ActionType::Up, Owner(), {this, &Self::StackOnAnyTouched}, 1);
}

void PlaceSameObjetOnAnother::OnContactExit(Collider& other) {
  const Handle<Self> twin = other.GetComponent<Self>();
  const auto contact = std::ranges::find(m_InTrigger, twin);
  if (contact == m_InTrigger.end()) return;
  m_InTrigger.erase(contact);
  if (m_InTrigger.empty()) RemoveEvent(ActionType::Up, Owner());
  // At rest a lost contact does not break the stack; it does so only during a drag or a fall.
  if ((m_Pressed || m_IsFalling) && twin == m_SnappedBelow) LetGoOf(Owner());
}

void PlaceSameObjetOnAnother::StackOnAnyTouched() {
  // Takes the first in order of contact that still has room, not the nearest.
  const auto target =
      std::ranges::find_if(m_InTrigger, [this](Handle<Self> twin) { return CanStackOn(twin); });
  if (target != m_InTrigger.end()) SnapToObject(**target);
}

void PlaceSameObjetOnAnother::SnapToObject(Self& target) {
  if (!CanStackOn(target)) return;
  // Frees the place on the former twin before the new link overwrites it. It also clears the
  // parent, so the new one has to be set afterwards.
  LetGoOf(Owner());
  CancelFall(Owner());
  m_SnappedBelow = target;
  target.m_SnappedTop = this;
  Owner().SetParent(target.Owner());
  EnableGravity(false);
  TweenPosition::Begin(Owner(), 0.4f, target.m_SnapPoint->Position(), Position(),
                       {this, [this] { EnableGravity(true); }}, UITweener::Method::Linear)
      ->MoveWith(target.Owner());
}

void PlaceSameObjetOnAnother::ActionUp(Vec3 pointer) {
  // Released while still touching the twin below, the thing glides back onto it. The base is not
  // called in that case, so the press and the drag offset are ended here.
  if (!CanStackOn(m_SnappedBelow)) {
    LetGoOf(Owner());
    return Base::ActionUp(pointer);
  }
  SetPressed(false);
  ClearDragOffset();
  SnapToObject(*m_SnappedBelow);
}

void PlaceSameObjetOnAnother::LetGoOf(SceneObject& thing) {
  if (&thing != &Owner() || !m_SnappedBelow) return;
  std::exchange(m_SnappedBelow, nullptr)->m_SnappedTop = nullptr;
  Unpin(thing);
  thing.SetParent(nullptr);
}

}  // namespace game
