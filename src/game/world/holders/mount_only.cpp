/*
 * Collects fitting objects while the attachment is dragged and fixes it to the nearest of them on
 * release. Contacts fill `m_Targets`, `ActionUp` has `SetClosestTarget` choose from it, and
 * `ApplyMountVisual` sets the pose. The attachment is its own keeper: `LetGoOf` accepts nothing
 * but its own object, and undoes the mounting.
 */
#include "game/world/holders/mount_only.h"

#include "engine/physics/physics.h"

namespace game {

DEFINE_TYPE(MountOnly) {
  FIELD(m_AvailableTags);
  FIELD(m_MinDistance);
  FIELD(m_IsUnmountable);
  FIELD(m_Position);
  FIELD(m_Rotation);
  FIELD(m_Scale);
  FIELD(m_IsMounted);
  FIELD(m_CurrentMount);
}

bool MountOnly::IsTarget(const SceneObject& object) const {
  return std::ranges::count(m_Targets, object.Id(), &Handle<SceneObject>::Id) > 0;
}

bool MountOnly::CanAddToTarget(SceneObject& target) {
  return m_Pressed && !m_IsMounted && !IsTarget(target) &&
         std::ranges::count(m_AvailableTags, target.Tag()) > 0;
}

void MountOnly::OnContactEnter(Collider& other) {
  if (!CanAddToTarget(other.Owner())) return;
  m_Targets.push_back(other.Owner());
  RemoveEvent(ActionType::Up, Owner());
}

void MountOnly::OnContactStay(Collider& other) {
  // A contact that began before the press was turned down then, and gets in here. `IsTarget` keeps
  // the repeats from adding an object twice.
  if (m_Timer.IsDue()) OnContactEnter(other);
}

void MountOnly::OnContactExit(Collider& other) {
  // Without a press the entry stays, so the list can hold objects that are far off or gone.
  // `SetClosestTarget` sorts these out.
  if (m_Pressed) std::erase(m_Targets, Handle(other.Owner()));
}

void MountOnly::SetClosestTarget() {
  m_CurrentMount = nullptr;
  float least = m_MinDistance;
  for (const Handle<SceneObject>& target : m_Targets) {
    if (!target) continue;
    const float distance = Distance2D(Position(), target->Position());
    // The distance must be strictly less: with a limit of 1 and targets at 0.8, 0.5 and 0.5, the
    // second wins, and one at exactly 1 is not taken. The ray towards the target must also yield
    // that target and nothing else.
    if (distance >= least ||
        Physics::Pierce(Position(), Normalized(target->Position() - Position())).Owner() != target)
      continue;
    m_CurrentMount = target;
    least = distance;
  }
}

void MountOnly::ActionUp(Vec3 pointer) {
  SetClosestTarget();
  if (m_CurrentMount) {
    Pin(Owner());
    Owner().SetParent(m_CurrentMount);
    ApplyMountVisual();
  }
  Base::ActionUp(pointer);
}

void MountOnly::ApplyMountVisual() {
  // An override must set this flag too, or call this method: without it `LetGoOf` returns early
  // and the attachment stays fixed.
  m_IsMounted = true;
  SetLocalPose(Owner(), m_Position, m_Rotation, m_Scale);
}

void MountOnly::ActionDown(Vec3 pointer) {
  if (m_IsUnmountable) LetGoOf(Owner());
  Base::ActionDown(pointer);
}

void MountOnly::LetGoOf(SceneObject& thing) {
  if (&thing != &Owner() || !m_IsMounted) return;
  Unpin(thing);
  // Onto its floor rather than the top level, so that it sleeps with that floor if the child goes elsewhere
  // before it has landed.
  thing.SetParent(FloorObject(m_Floor()));
  // Runs while `m_CurrentMount` is still set, so that an override can look at what it is leaving.
  ResetVisual();
  m_CurrentMount = nullptr;
  m_IsMounted = false;
}

}  // namespace game
