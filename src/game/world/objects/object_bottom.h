#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// The line on which a thing stands. It is in world units, whatever the object's scale and rotation.
class ObjectBottom : public Component {
 public:
  DECLARE_TYPE(ObjectBottom, Component);
  static constexpr int kPointCount = 3;

  Vec3 GetCenterPoint() const { return Position() + m_Center; }
  Vec3 GetLeftSidePoint() const { return GetCenterPoint() - Vec3(m_Width / 2, 0, 0); }
  Vec3 GetRightSidePoint() const { return GetCenterPoint() + Vec3(m_Width / 2, 0, 0); }
  /// Left, centre, right; zero for any other index.
  Vec3 GetPointByIndex(int index) const;

  Vec3 m_Center;  ///< From the object's position.
  float m_Width = 0.5f;
};

}  // namespace game
