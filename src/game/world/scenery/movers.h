#pragma once

// Small components that keep scenery moving, or still.

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

class TweenLocalPosition;

/// Holds its object at the local position that it started with, whatever animates it.
class FreezeLocalPos : public Component {
 public:
  DECLARE_TYPE(FreezeLocalPos, Component);

  void OnStart() override { m_inPos = Owner().LocalPosition(); }
  void OnLateFrame() override { Owner().SetLocalPosition(m_inPos); }

 private:
  Vec3 m_inPos;
};

/// Spins its object about the world's axes.
class Rotate : public Component {
 public:
  DECLARE_TYPE(Rotate, Component);

  void OnStart() override { m_Angle = Owner().Euler(); }
  void OnFrame() override;

  float m_SpeedX = 0, m_SpeedY = 50, m_SpeedZ = 0;  ///< Degrees a second.

 private:
  Vec3 m_Angle;
};

/// Spins its object in the picture's plane, like a fan.
class RotatingElement : public Component {
 public:
  DECLARE_TYPE(RotatingElement, Component);

  void OnFrame() override;

  float m_Speed = 0;  ///< Degrees a second.
};

/// Turns the picture of a ball or a wheel as it travels sideways.
class RollAlong : public Component {
 public:
  DECLARE_TYPE(RollAlong, Component);

  void OnActivated() override { last_x_ = Position().x; }
  void OnLateFrame() override;

 private:
  float radius_ = 0.5f;
  float last_x_ = 0;
};

/// A glint that is at its largest while its object faces the camera.
class ScaleByAngle : public Component {
 public:
  DECLARE_TYPE(ScaleByAngle, Component);

  void OnStart() override;
  void OnFrame() override;

  float m_Offset = 0;  ///< Degrees about y, so that glints do not all flash together.
};

/// Wanders for ever between its positions, by its object's `TweenLocalPosition`.
class RandomLocalTween : public Component {
 public:
  DECLARE_TYPE(RandomLocalTween, Component);

  void OnStart() override;
  void StartMoving();
  /// The move that is under way is the last.
  void StopAnimation();

 private:
  Vec3 GetPosition();

  std::vector<Vec3> m_Positions;
  int m_LastIndex = 0;
  Handle<TweenLocalPosition> m_Tween;
};

}  // namespace game
