/*
 * Draws one sprite, plain, sliced or tiled, and remembers its local bounds. The setters report
 * each change through `BoundsChanged`, and `LocalBounds` also compares the remembered inputs with
 * the fields before it trusts its answer. Flipping moves the bounds, whereas drawing leaves the
 * area as it is and mirrors the transform.
 */
#include "engine/render/sprite_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

DEFINE_TYPE(SpriteRenderer) {
  FIELD(sprite);
  FIELD(color);
  FIELD(flip_x);
  FIELD(flip_y);
  FIELD(mode);
  FIELD(size);
}

void SpriteRenderer::SetSprite(SpritePtr shown) {
  sprite = std::move(shown);
  BoundsChanged();
}

void SpriteRenderer::SetSize(Vec2 extent) {
  size = extent;
  BoundsChanged();
}

void SpriteRenderer::SetFlipX(bool flip) {
  flip_x = flip;
  BoundsChanged();
}

void SpriteRenderer::SetFlipY(bool flip) {
  flip_y = flip;
  BoundsChanged();
}

Rect SpriteRenderer::Area() const {
  return sprite ? sprite->Bounds(size) : Rect();
}

std::optional<Rect> SpriteRenderer::LocalBounds() const {
  const auto& known = known_bounds_;
  if (!known || known->sprite != sprite || known->size != size || known->flip_x != flip_x ||
      known->flip_y != flip_y) {
    const Rect area = Area();
    // Mirroring about the pivot, the local origin, negates the center and keeps the size. An area
    // from -1 to 3 has center 1 and size 4, so flipped it runs from -3 to 1.
    known_bounds_ = {sprite, size, flip_x, flip_y, Rect::FromCenter(area.Center() * Mirror(), area.Size())};
  }
  return known_bounds_->bounds;
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  PaintWithMaterial(list, [&](Color tint) {
    if (flip_x || flip_y) list.SetTransform(glm::scale(Owner().LocalToWorld(), WithZ(Mirror(), 1)));
    DrawArea(list, color * tint);
  });
}

void SpriteRenderer::DrawArea(DrawList& list, Color tint) const {
  const float scale = 1 / sprite->art_per_unit;
  switch (mode) {
    case Mode::Simple:
      return list.AddQuad(sprite.get(), Area(), tint);
    case Mode::Sliced:
      return list.AddSliced(sprite.get(), Area(), tint, scale);
    case Mode::Tiled:
      return list.AddTiled(sprite.get(), Area(), tint, scale, material ? material->offset : Vec2());
  }
}

}  // namespace engine
