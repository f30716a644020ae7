/*
 * Puts a thing let go over a person onto that person's nearest fitting trigger. While a pressed
 * mount stays in contact, an Up event keyed by this object waits on it; leaving takes the event
 * off again. The place is chosen at release, so the triggers' state at that moment decides.
 */
#include "game/world/characters/figure_trigger.h"

#include "engine/physics/collider.h"
#include "engine/render/painter.h"
#include "game/world/characters/character.h"
#include "game/world/characters/character_trigger.h"
#include "game/world/mounts/mount_refactor.h"

namespace game {
namespace {

/// The middle of what a finger carries, as a child sees it.
Vec2 MiddleOf(const SceneObject& thing) {
  const std::optional<Rect> drawn = DrawnBounds(thing);
  return drawn ? drawn->Center() : Vec2(thing.Position());
}

}  // namespace

DEFINE_TYPE(FigureTrigger) {
  FIELD(m_Parent);
  FIELD(m_minDistance);
}

void FigureTrigger::OnStart() {
  Base::OnStart();
  // The parent has to be known before its triggers are collected. Inactive ones are kept too,
  // since PlaceFor tests for that at release.
  if (!m_Parent) m_Parent = GetComponentInParent<Character>();
  m_Triggers = m_Parent->GetComponentsInChildren<CharacterTrigger>(Inactive::Include);
}

void FigureTrigger::OnContactEnter(Collider& other) {
  if (m_Parent->m_Pressed) return;
  for (const auto& mount : other.GetComponents<MountRefactor>()) Offer(*mount);
}

void FigureTrigger::OnContactStay(Collider& other) {
  // Repeats the offer, so a mount picked up while already touching gets its event as well.
  if (m_Timer.IsDue()) OnContactEnter(other);
}

void FigureTrigger::OnContactExit(Collider& other) {
  if (m_Parent->m_Pressed) return;
  for (const auto& mount : other.GetComponents<MountRefactor>()) mount->RemoveEvent(ActionType::Up, Owner());
}

void FigureTrigger::Offer(MountRefactor& mount) {
  const auto takes = [&mount](const Handle<CharacterTrigger>& trigger) { return trigger->Takes(mount); };
  if (!mount.m_Pressed || std::ranges::none_of(m_Triggers, takes)) return;
  // The event holds a handle, not the reference, so a mount destroyed before release is passed
  // over.
  const auto hand_on = [this, offered = Handle(mount)] {
    if (offered) HandOn(*offered);
  };
  mount.AddEvent(ActionType::Up, Owner(), {this, hand_on}, m_minDistance);
}

void FigureTrigger::HandOn(MountRefactor& mount) {
  mount.RemoveEvent(ActionType::Up, Owner());
  if (const Handle<CharacterTrigger> place = PlaceFor(mount)) place->PutOn(mount);
}

Handle<CharacterTrigger> FigureTrigger::PlaceFor(MountRefactor& mount) const {
  if (!IsOver(mount)) return nullptr;
  const Vec2 middle = MiddleOf(mount.Owner());
  Handle<CharacterTrigger> nearest;
  float least = kInfinity;
  for (const Handle<CharacterTrigger>& trigger : m_Triggers) {
    if (!trigger->IsActiveAndEnabled() || !trigger->Takes(mount) || !trigger->IsFreeFor(mount)) continue;
    // With free triggers 0.8 and 0.5 away, the second wins; on a tie the earlier in the list
    // stays.
    if (const float distance = Distance2D(Vec2(trigger->Position()), middle); distance < least) {
      least = distance;
      nearest = trigger;
    }
  }
  return nearest;
}

bool FigureTrigger::IsOver(const MountRefactor& mount) const {
  const std::optional<Rect> figure = DrawnBounds(m_Parent->Owner());
  return figure && figure->Contains(MiddleOf(mount.Owner()));
}

}  // namespace game
