#pragma once

// The tweens that the object model runs on.

#include "game/world/tweens/value_tween.h"

namespace game {

/// A fall: moves its object up or down inside a floor, at the depth where it will land.
class TweenPositionY : public ValueTween<TweenPositionY, float> {
 public:
  DECLARE_TYPE(TweenPositionY, ValueTween);

  /// It runs on game time, and the component removes itself at the end.
  static Handle<Self> Begin(Handle<SceneObject> object, float duration, float from, float to, float ground_z,
                            Method method, int floor, OnFinished finished = {}, OnFinished max_value = {});

  float Value() const override { return Position().y; }
  void SetValue(float value) override;

  int floor = 0;
  float groundZ = 0;
  float FinalZ = 0;
};

/// Shifts the finger's grip on a dragged thing.
class TweenStartDragOffset : public ValueTween<TweenStartDragOffset, Vec3, Overshoot::Clamped> {
 public:
  DECLARE_TYPE(TweenStartDragOffset, ValueTween);

  static Handle<Self> Begin(Handle<SceneObject> object, float duration, Vec3 to);
  /// Eases out.
  static Handle<Self> Begin(Handle<SceneObject> object, float duration, Vec3 from, Vec3 to);

  Vec3 Value() const override;
  void SetValue(Vec3 value) override;
};

}  // namespace game
