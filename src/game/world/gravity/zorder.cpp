/*
 * Moves a point inside a floor's rectangle and gives it a depth that depends on where in the
 * rectangle it lies.
 */
#include "game/world/gravity/zorder.h"

#include "game/world/app.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/objects/ordered_object.h"

namespace game {

DEFINE_TYPE(Zorder) {}

void Zorder::Init() {
  m_CameraControll = App::Instance()->m_Camera;
}

Rect Zorder::GetCorners(int floor) const {
  return m_CameraControll->GetFloorRect(floor);
}

Vec3 Zorder::GetOrderedPosition(Vec3 point, ZLayer layer, int floor) const {
  const Rect corners = GetCorners(floor);
  const Vec2 place = OrderedObject::LimitCameraBounds(corners, point);
  const Vec2 across = (place - corners.Min()) / corners.Size();
  // The base depth is lowered by nothing at the Max corner, by 7 in the middle and by 14 at the
  // Min corner.
  return WithZ(place, BaseDepth(layer) - 4 * (1 - across.x) - 10 * (1 - across.y));
}

}  // namespace game
