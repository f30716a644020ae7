#pragma once

#include "engine/animation/curve.h"
#include "game/world/callback.h"
#include "game/world/tweens/ignore_time_scale.h"

namespace game {

/// Base of the components that move one property of their object. While enabled, a tween runs its factor from
/// 0 to 1 or back; one that is authored to wait for `Play` says `enabled: false`.
class UITweener : public IgnoreTimeScale {
 public:
  DECLARE_TYPE(UITweener, IgnoreTimeScale);

  enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
  enum class Style { Once, Loop, PingPong };
  enum class Direction { Reverse = -1, Toggle, Forward };
  using OnFinished = Callback;

  /// Restarts the object's `T`, or a new one. It keeps its `method`, `delay`, clock and `onMaxValue`.
  template <class T>
  static Handle<T> Begin(Handle<SceneObject> object, float duration) {
    const Handle<T> tween = object->GetOrAddComponent<T>();
    tween->BeginAnew(duration);
    return tween;
  }

  /// Runs on from where it is, starting now.
  void Play(bool forward);
  /// Shows the start of the current direction. It does not start the tween.
  void Reset();
  void Toggle();
  /// Ends the run now, as if its time were up.
  void SkipToEnd();
  void Sample(float factor, bool is_finished);

  /// The change of the factor in a second. After a change of `duration` it is forwards.
  float amountPerDelta();
  float tweenFactor() const { return mFactor; }
  Direction direction() const { return mAmountPerDelta < 0 ? Direction::Reverse : Direction::Forward; }

  void OnStart() override { Advance(); }
  void OnFrame() override { Advance(); }
  void OnDeactivated() override { mStarted = false; }

  OnFinished onFinished;
  OnFinished onMaxValue;  ///< Runs once, when the eased factor first comes near 1.
  Method method = Method::Linear;
  Style style = Style::Once;
  Curve animationCurve = Curve::Identity();  ///< Applied after the easing.
  bool ignoreTimeScale = true;
  float delay = 0;
  float duration = 1;
  bool steeperCurves = false;
  int tweenGroup = 0;
  Handle<SceneObject> eventReceiver;
  std::string callWhenFinished;  ///< An operation of `eventReceiver`'s components.

 protected:
  virtual void OnUpdate(float factor, bool is_finished) = 0;

  /// With no duration, shows the end at once and stops without calling `onFinished`.
  void SkipIfInstant();
  /// The component is destroyed at the end of this run, unless it has been restarted by then.
  void RemoveWhenFinished() { removes_itself_ = true; }

 private:
  void BeginAnew(float seconds);
  void Advance();
  void WrapAround();
  void Finish();

  bool mStarted = false;
  float mStartTime = 0;
  float mDuration = -1;  ///< That for which the rate was worked out.
  float mAmountPerDelta = 1;
  float mFactor = 0;
  bool removes_itself_ = false;
};

/// Rewinds its object's tweens when the object is hidden, so that they play again when it is next shown.
class ResetTween : public Component {
 public:
  DECLARE_TYPE(ResetTween, Component);

  void OnDeactivated() override;
};

}  // namespace game
