#pragma once

// Scenery that lives by itself.

#include "engine/render/material.h"
#include "engine/text/world_text.h"
#include "game/world/tweens/color_tweens.h"

namespace game {

/// Shows the device's time of day, with hands or with digits.
class Clock : public Component {
 public:
  DECLARE_TYPE(Clock, Component);

  static constexpr float m_hoursToDegrees = 30, m_minutesToDegrees = 6;

  void OnActivated() override;

  Handle<SceneObject> m_hours, m_minutes;
  bool m_Numbers = false;
  Handle<WorldText> m_Hours, m_Minutes;

 private:
  Routine KeepTime();
};

/// Sends its balloon up again after a long pause. Its tween calls `ReplayTween` when it finishes.
class BaloonRestart : public Component {
 public:
  DECLARE_TYPE(BaloonRestart, Component);

  void ReplayTween();
};

/// Sends its cloud across again at a new pace. Its tween calls `RandomizeTween` when it finishes.
class CloudsTween : public Component {
 public:
  DECLARE_TYPE(CloudsTween, Component);

  void RandomizeTween();

  Vec3 m_nextFrom, m_nextTo;
  float m_minTime = 0, m_maxTime = 0;
};

/// Flashes its child "White".
class BlitzEffect : public Component {
 public:
  DECLARE_TYPE(BlitzEffect, Component);

  void OnStart() override;
  void Blitz();

 private:
  Handle<TweenTextColor> m_Tween;
};

/// Slides and turns a line on a monitor. An animation drives the two values, of which 1 is a whole round.
class ScanMonitorLines : public Component {
 public:
  DECLARE_TYPE(ScanMonitorLines, Component);

  void OnFrame() override;

  float m_Value = 0, m_StartingValue = 0;
  float m_RotateValue = 0, m_RotateStartingValue = 0;
  Vec3 m_MinPos, m_MaxPos;
};

/// Scrolls its own renderer's picture, by so many pictures a second.
class MaterialOffsetAnimation : public Component {
 public:
  DECLARE_TYPE(MaterialOffsetAnimation, Component);

  void OnStart() override;
  void OnFrame() override;

  float m_XSpeed = 0, m_YSpeed = 0;

 private:
  Vec2 offset;
  MaterialPtr m_Material;
};

/// Scrolls the picture of all who share its material.
class MoveUV : public Component {
 public:
  DECLARE_TYPE(MoveUV, Component);

  enum class Direction { U, V };

  void OnStart() override;
  void OnFrame() override;

  Direction m_MoveDirection = Direction::V;
  float m_Speed = 0;

 private:
  float m_Offset = 0;
  MaterialPtr m_Material;
};

/// Hides its object once, `m_Delay` seconds after its start.
class DeactivateAfterDelay : public Component {
 public:
  DECLARE_TYPE(DeactivateAfterDelay, Component);

  void OnStart() override;

  float m_Delay = 0;
};

/// Destroys its object `m_Delay` seconds after its start.
class DestroyAfterDelay : public Component {
 public:
  DECLARE_TYPE(DestroyAfterDelay, Component);

  void OnStart() override { Destroy(Owner(), m_Delay); }

  float m_Delay = 1;
};

}  // namespace game
