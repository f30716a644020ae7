#pragma once

// The tweens of an object's position, rotation and scale. Mind the order of `from` and `to`, which differs
// between factories.

#include "game/world/tweens/value_tween.h"

namespace game {

/// Moves its object through the world.
class TweenPosition : public ValueTween<TweenPosition, Vec3> {
 public:
  DECLARE_TYPE(TweenPosition, ValueTween);

  static Handle<Self> Begin(Handle<SceneObject> object, float duration, Vec3 to, Vec3 from);
  static Handle<Self> Begin(Handle<SceneObject> object, float duration, Vec3 to, Vec3 from,
                            OnFinished finished, Method method);
  static Handle<Self> Begin(Handle<SceneObject> object, float delay, float duration, Vec3 to, Vec3 from,
                            OnFinished finished, Method method);

  Vec3 Value() const override { return Position(); }
  void SetValue(Vec3 value) override;

  /// For as long as the object stays a child of `carrier`, the rest of this run goes wherever that is taken.
  void MoveWith(const SceneObject& carrier);

 private:
  Handle<const SceneObject> carrier_;
  Vec3 carrier_start_, carried_to_;
};

/// Moves its object within its parent.
class TweenLocalPosition : public ValueTween<TweenLocalPosition, Vec3> {
 public:
  DECLARE_TYPE(TweenLocalPosition, ValueTween);

  static Handle<Self> Begin(Handle<SceneObject> object, float duration, Vec3 to);
  static Handle<Self> Begin(Handle<SceneObject> object, float duration, Vec3 to, Method method);
  static Handle<Self> Begin(Handle<SceneObject> object, float duration, Vec3 to, OnFinished finished,
                            Method method);
  static Handle<Self> Begin(Handle<SceneObject> object, float duration, Vec3 from, Vec3 to,
                            OnFinished finished, Method method);
  static Handle<Self> Begin(Handle<SceneObject> object, float duration, float delay, Vec3 from, Vec3 to,
                            OnFinished finished, Method method);

  Vec3 Value() const override { return Owner().LocalPosition(); }
  void SetValue(Vec3 value) override { Owner().SetLocalPosition(value); }
};

/// Moves its object sideways through the world.
class TweenPositionX : public ValueTween<TweenPositionX, float> {
 public:
  DECLARE_TYPE(TweenPositionX, ValueTween);

  /// The component removes itself at the end.
  static Handle<Self> Begin(Handle<SceneObject> object, float duration, float from, float to, Method method,
                            OnFinished finished = {});

  float Value() const override { return Position().x; }
  void SetValue(float value) override { SetPosition(WithX(Position(), value)); }
};

/// Moves its object up or down within its parent.
class TweenPositionY_NoOrder : public ValueTween<TweenPositionY_NoOrder, float> {
 public:
  DECLARE_TYPE(TweenPositionY_NoOrder, ValueTween);

  float Value() const override { return Owner().LocalPosition().y; }
  void SetValue(float value) override { Owner().SetLocalPosition(WithY(Owner().LocalPosition(), value)); }
};

/// Grows or shrinks its object. Even with no duration it ends only in its next frame, and calls `onFinished`.
class TweenScale : public ValueTween<TweenScale, Vec3> {
 public:
  DECLARE_TYPE(TweenScale, ValueTween);
  TweenScale() { from = to = Vec3(1); }

  static Handle<Self> Begin(Handle<SceneObject> object, float duration, Vec3 to, OnFinished finished = {});
  static Handle<Self> Begin(Handle<SceneObject> object, float duration, Vec3 from, Vec3 to,
                            OnFinished finished);
  static Handle<Self> Begin(Handle<SceneObject> object, float duration, Vec3 from, Vec3 to, float delay,
                            Method method);
  static Handle<Self> Begin(Handle<SceneObject> object, float duration, Vec3 to, Vec3 from, Curve curve);

  Vec3 Value() const override { return Owner().LocalScale(); }
  void SetValue(Vec3 value) override { Owner().SetLocalScale(value); }
};

/// Turns its object within its parent, by the shorter way. The ends are Euler degrees.
class TweenRotation : public ValueTween<TweenRotation, Vec3> {
 public:
  DECLARE_TYPE(TweenRotation, ValueTween);

  static Handle<Self> Begin(Handle<SceneObject> object, float duration, Vec3 to);
  static Handle<Self> Begin(Handle<SceneObject> object, float duration, Quat to);

  Vec3 Value() const override { return Owner().LocalEuler(); }
  void SetValue(Vec3 value) override { Owner().SetLocalEuler(value); }

 protected:
  void OnUpdate(float factor, bool is_finished) override;
};

/// Takes its object from the pose of one object to that of another, while both may move.
class TweenTransform : public UITweener {
 public:
  DECLARE_TYPE(TweenTransform, UITweener);

  static Handle<Self> Begin(Handle<SceneObject> object, float duration, Handle<SceneObject> to);
  static Handle<Self> Begin(Handle<SceneObject> object, float duration, Handle<SceneObject> from,
                            Handle<SceneObject> to);

  Handle<SceneObject>
      from;  ///< Without one, the pose that the object had when this component first moved it.
  Handle<SceneObject> to;
  bool parentWhenFinished = false;

 protected:
  void OnUpdate(float factor, bool is_finished) override;

 private:
  struct Pose {
    explicit Pose(const SceneObject& of)
        : position(of.Position()), rotation(of.Rotation()), scale(of.LocalScale()) {}

    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };

  std::optional<Pose> first_pose_;
};

}  // namespace game
