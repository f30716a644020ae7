/*
 * Maps an index to a point of the foot line, so that callers can loop up to `kPointCount`.
 */
#include "game/world/objects/object_bottom.h"

namespace game {

DEFINE_TYPE(ObjectBottom) {
  FIELD(m_Center);
  FIELD(m_Width);
}

Vec3 ObjectBottom::GetPointByIndex(int index) const {
  switch (index) {
    case 0:
      return GetLeftSidePoint();
    case 1:
      return GetCenterPoint();
    case 2:
      return GetRightSidePoint();
    default:
      return {};
  }
}

}  // namespace game
