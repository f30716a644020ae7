/*
 * Looks through the scene's components for the first sign that the world has not come to rest, and
 * describes it with type, path and position. Locked input is reported before the components are
 * looked at; then FaultOf tries each component against the checks that fit its dynamic type.
 * Nothing is changed by the search, so a caller can wait and ask again until the answer is empty,
 * as the monkey does. App::Instance() must exist.
 */
#include "tools/playtest/monkey/inspection.h"

#include "engine/scene/scenes.h"
#include "game/world/app.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/characters/character.h"
#include "game/world/holders/animation_snapper.h"
#include "game/world/holders/mount_only.h"
#include "game/world/holders/snapper_holder.h"
#include "game/world/input/input_process.h"

namespace playtest {
namespace {

using namespace game;

/// How far beyond its floor a thing's pivot may be: vehicles wait out of sight.
constexpr Vec2 kLeeway{10, 1};

// Measures the middle of the thing's bottom against the current floor, widened by the leeway. A
// floor from 0,0 to 50,8 allows -10,-1 to 60,9. What belongs to a person in the GUI is exempt.
bool IsLost(const GravityObject& thing) {
  const auto person = thing.GetComponentInParent<Character>();
  if (person && person->m_InGUI) return false;
  const Rect floor = App::Instance()->m_Camera->GetCurrentFloorRect();
  return !Rect::FromCorners(floor.Min() - kLeeway, floor.Max() + kLeeway)
              .Contains(Vec2(thing.m_Bottom().GetCenterPoint()));
}

const char* FaultOf(const Component& component) {
  const Vec3 position = component.Position();
  // One sum tests all three coordinates: a NaN or an infinity in one carries through, and opposite
  // infinities add up to NaN.
  if (!std::isfinite(position.x + position.y + position.z)) return "has a position that is not a number";
  if (const auto* thing = dynamic_cast<const InteractableObject*>(&component); thing && thing->m_Pressed) {
    return "is still pressed";
  }
  if (const auto* thing = dynamic_cast<const GravityObject*>(&component)) {
    if (thing->m_IsFalling) return "is still falling";
    if (IsLost(*thing)) return "is lost outside its floor";
  }
  if (const auto* thing = dynamic_cast<const Snapper*>(&component); thing && thing->m_Parent) {
    // A seat goes on being named by the person who has left it.
    if (!thing->m_Parent->m_HoldingObject && !thing->m_Parent.As<AnimationSnapper>())
      return "is in a holder that holds nothing";
  }
  if (const auto* holder = dynamic_cast<const SnapperHolder*>(&component);
      holder && holder->m_HoldingObject) {
    // Either of two bonds proves the hold: a snapper that names this holder as its parent, or a
    // mounted MountOnly below the holder. The fault needs both to be missing.
    const bool snapped = holder->m_SnapObject && holder->m_SnapObject->m_Parent == holder;
    const auto hung = holder->GetComponentInChildren<MountOnly>();
    if (!snapped && !(hung && hung->m_IsMounted)) return "holds a thing that it does not have";
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> FindUnsettled() {
  if (!App::Instance()->m_Inputs->m_InputsEnabled) return "input is locked";
  for (const Handle<Component>& component : Scenes::FindComponents<Component>()) {
    if (const char* fault = FaultOf(*component)) {
      return fmt::format("{} of {} at {:.2f},{:.2f} {}", TypeName(typeid(*component)),
                         component->Owner().Path(), component->Position().x, component->Position().y, fault);
    }
  }
  return std::nullopt;
}

}  // namespace playtest
