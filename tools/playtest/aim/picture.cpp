/*
 * Finds the box in the world that a thing or a place appears to fill, by joining the bounds of its
 * enabled renderers without their shadows. A thing counts everything below it; a place leaves out
 * parts that can be handled on their own, and falls back on its colliders and then on its bare
 * position.
 */
#include "tools/playtest/aim/picture.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/characters/character.h"
#include "game/world/characters/figure_trigger.h"
#include "game/world/objects/interactable_object.h"

namespace playtest {
namespace {

using namespace game;

// The match is case-sensitive: "Shadow" in the renderer's name, "shadow" in the sprite's.
bool IsShadow(const Renderer& renderer) {
  const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer);
  return renderer.Name().find("Shadow") != std::string::npos ||
         (sprite && sprite->GetSprite() && sprite->GetSprite()->Name().find("shadow") != std::string::npos);
}

void Include(std::optional<Rect>& box, const Rect& more) {
  box = box ? Rect::FromCorners(glm::min(box->Min(), more.Min()), glm::max(box->Max(), more.Max())) : more;
}

/// Whether `object`, below `root`, belongs to something else that a finger presses, moves or lets go over.
bool IsApart(const SceneObject& object, const SceneObject& root) {
  // Starts at the object itself and stops before `root`, so the root's own InteractableObject does
  // not set its pictures apart.
  for (const SceneObject* part = &object; part && part != &root; part = part->Parent().Get()) {
    if (part->GetComponent<InteractableObject>()) return true;
  }
  return false;
}

std::optional<Rect> PicturesBelow(const SceneObject& root, bool with_apart) {
  std::optional<Rect> box;
  for (const Handle<Renderer>& renderer : root.GetComponentsInChildren<Renderer>()) {
    if (!renderer->IsActiveAndEnabled() || IsShadow(*renderer)) continue;
    if (!with_apart && IsApart(renderer->Owner(), root)) continue;
    // Bounds without an area are skipped, as they would still stretch the box to where they lie.
    if (const auto bounds = renderer->WorldBounds(); bounds && bounds->width > 0 && bounds->height > 0)
      Include(box, *bounds);
  }
  return box;
}

}  // namespace

std::optional<Rect> PictureOf(const SceneObject& thing) {
  return PicturesBelow(thing, true);
}

Rect PictureOfPlace(const SceneObject& place) {
  if (const auto figure = place.GetComponent<FigureTrigger>(); figure && figure->m_Parent) {
    if (const auto box = PictureOf(figure->m_Parent->Owner())) return *box;
  }
  if (const auto box = PicturesBelow(place, false)) return *box;

  std::optional<Rect> box;
  for (const Handle<Collider>& collider : place.GetComponents<Collider>()) {
    if (const Shape shape = collider->WorldShape(); collider->IsActiveAndEnabled() && shape.IsValid())
      Include(box, shape.Box());
  }
  // With no usable collider either, an empty box at the position still gives callers a centre to
  // aim at.
  return box.value_or(Rect::FromCenter(Vec2(place.Position()), {}));
}

}  // namespace playtest
