/*
 * Lays text out in art units, 100 to a local unit, and scales it back down in the transform when
 * drawing.
 */
#include "engine/text/world_text.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float kArtPerUnit = 100;

}  // namespace

DEFINE_TYPE(WorldText) {
  DescribeLabel(type);
  FIELD(color);
  FIELD(size);
}

Rect WorldText::TextBox() const {
  return Rect::FromCenter({}, size * kArtPerUnit);
}

// Generous enough for any alignment.
std::optional<Rect> WorldText::LocalBounds() const {
  // With no box, text can hang wholly to one side of the position, hence twice its size.
  return Rect::FromCenter({}, size + 2.f * GetLayout().size / kArtPerUnit);
}

void WorldText::Draw(DrawList& list) {
  list.SetTransform(glm::scale(Owner().LocalToWorld(), Vec3(1 / kArtPerUnit)));
  Block().Draw(list, material ? color * material->Tint() : color);
}

}  // namespace engine
