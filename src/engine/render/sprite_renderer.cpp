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

Rect SpriteRenderer::Area() const {
  return sprite ? sprite->Bounds(size) : Rect();
}

std::optional<Rect> SpriteRenderer::LocalBounds() const {
  const Rect area = Area();
  return Rect::FromCenter(area.Center() * Mirror(), area.Size());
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
