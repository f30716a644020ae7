#include "library/util/general/physics_center_rect.h"

#include "engine/platform/screen.h"

namespace library {

DEFINE_TYPE(PhysicsCenterRect) {
  FIELD(m_X);
  FIELD(m_Y);
  FIELD(m_MinMax);
}

void PhysicsCenterRect::Refresh() {
  const Vec3 center = m_Camera->ScreenToWorld(Vec3(Vec2(Screen::Size()) * 0.5f, 0));
  const Vec3 own = Position();
  SetPosition({m_X ? Clamp(center.x, m_MinMax.x, m_MinMax.y) : own.x, m_Y ? center.y : own.y, own.z});
}

DEFINE_TYPE(SpriteRendererSortingHelper) {}

}  // namespace library
