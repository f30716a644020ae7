#pragma once

// Objects that take their pose from something else.

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// Points its z axis at `m_Target`.
class LookAt : public Component {
 public:
  DECLARE_TYPE(LookAt, Component);

  void OnFrame() override;

  Handle<SceneObject> m_Target;
};

enum class AllignType { All, X, Y };

/// Travels with the camera within the floor, as something far away seems to.
class CameraAlign : public Component {
 public:
  DECLARE_TYPE(CameraAlign, Component);

  void OnStart() override { m_Position = Position(); }
  void OnFrame() override { Allign(); }
  void Allign();

  float m_OffsetX = 0, m_OffsetY = 0;
  AllignType m_AllignType = AllignType::X;

 private:
  Vec3 m_Position;
};

/// Lies at `m_PointB`, tilted like the line that comes to it from `m_PointA` on its right.
class PillowRotation : public Component {
 public:
  DECLARE_TYPE(PillowRotation, Component);

  void OnStart() override { m_InitPosition = Position(); }
  void OnFrame() override;

  Handle<SceneObject> m_PointA, m_PointB;
  Vec3 m_Offset;

 private:
  Vec3 m_InitPosition;
};

/// Grows or shrinks steadily to the scale `m_Target`.
class ScaleTarget : public Component {
 public:
  DECLARE_TYPE(ScaleTarget, Component);

  void OnFrame() override;

  float m_Target = 0, m_Speed = 0;
};

}  // namespace game
