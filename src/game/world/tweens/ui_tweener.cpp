/*
 * Moves a factor between 0 and 1 over time and hands its eased, curve-mapped form to the derived
 * tween's `OnUpdate`. A frame goes through `Advance`, which adds a signed rate to the factor and
 * then either wraps it or ends the run through `Finish`; both ways lead to `Sample`. The sign of
 * `mAmountPerDelta` is the direction, while `amountPerDelta()` works out its size again when
 * `duration` has changed. Callbacks may restart, turn or destroy the tween, hence the checks of
 * `IsAlive()` between steps.
 */
#include "game/world/tweens/ui_tweener.h"

namespace game {
namespace {

constexpr float kInstantRate = 1000;
constexpr float kNearlyThere = 0.95f;

float Square(float v) {
  return v * v;
}

// Four parabolas that meet at height 1: at 0.363636 the first gives 7.5625 * 0.1322 = 1, and the
// second 0.25 + 0.75 = 1. The added constants are the low points of the later arcs.
float Bounce(float v) {
  constexpr float kSteepness = 7.5625f;
  if (v < 0.363636f) return kSteepness * Square(v);
  if (v < 0.727272f) return kSteepness * Square(v - 0.545454f) + 0.75f;
  if (v < 0.90909f) return kSteepness * Square(v - 0.818181f) + 0.9375f;
  return kSteepness * Square(v - 0.9545454f) + 0.984375f;
}

float Ease(UITweener::Method method, bool steeper, float v) {
  using enum UITweener::Method;
  switch (method) {
    case EaseIn:
      v = 1 - std::sin(kPi / 2 * (1 - v));
      return steeper ? Square(v) : v;
    case EaseOut:
      v = std::sin(kPi / 2 * v);
      return steeper ? 1 - Square(1 - v) : v;
    case EaseInOut: {
      v -= std::sin(2 * kPi * v) / (2 * kPi);
      const float from_middle = 2 * v - 1;
      // Squares the distance to the nearer end, on either side of the middle. For an input of
      // 0.25, `v` is about 0.091 by now and `from_middle` -0.82, so the result is about 0.017.
      return steeper ? 0.5f + 0.5f * Sign(from_middle) * (1 - Square(1 - std::abs(from_middle))) : v;
    }
    case BounceIn:
      return Bounce(v);
    case BounceOut:
      return 1 - Bounce(1 - v);
    default:
      return v;
  }
}

}  // namespace

DEFINE_TYPE(UITweener) {
  FIELD(method);
  FIELD(style);
  FIELD(animationCurve);
  FIELD(ignoreTimeScale);
  FIELD(delay);
  FIELD(duration);
  FIELD(steeperCurves);
  FIELD(tweenGroup);
  FIELD(eventReceiver);
  FIELD(callWhenFinished);
  OPERATION(Play);
  OPERATION(Reset);
  OPERATION(Toggle);
}

void UITweener::BeginAnew(float seconds) {
  mStarted = false;
  mFactor = 0;
  // Only the direction is put right here; the size follows from `duration` at the next call of
  // `amountPerDelta()`.
  mAmountPerDelta = std::abs(mAmountPerDelta);
  removes_itself_ = false;
  duration = seconds;
  style = Style::Once;
  animationCurve = Curve::Identity();
  eventReceiver = nullptr;
  callWhenFinished.clear();
  onFinished = {};
  SetEnabled(true);
}

void UITweener::SkipIfInstant() {
  if (duration > 0) return;
  Sample(1, true);
  SetEnabled(false);
}

void UITweener::Play(bool forward) {
  // The rate is fetched before its sign is set, since working it out afresh makes it positive and
  // would undo a backward direction.
  mAmountPerDelta = std::abs(amountPerDelta()) * (forward ? 1 : -1);
  SetEnabled(true);
  Advance();
}

void UITweener::Reset() {
  // The next `Advance` will take a new start time, so `delay` applies again.
  mStarted = false;
  mFactor = mAmountPerDelta < 0 ? 1 : 0;
  Sample(mFactor, false);
}

void UITweener::Toggle() {
  const float rate = amountPerDelta();
  // From 0 the only way is forwards; anywhere above it, the present direction is reversed.
  mAmountPerDelta = mFactor > 0 ? -rate : std::abs(rate);
  SetEnabled(true);
}

void UITweener::SkipToEnd() {
  mFactor = mAmountPerDelta > 0 ? 1 : 0;
  Finish();
}

float UITweener::amountPerDelta() {
  if (mDuration != duration) {
    mDuration = duration;
    // With no duration there is nothing to divide by; 1000 a second crosses the whole range in any
    // frame longer than a millisecond.
    mAmountPerDelta = duration > 0 ? 1 / duration : kInstantRate;
  }
  return mAmountPerDelta;
}

void UITweener::Advance() {
  const float delta = ignoreTimeScale ? UpdateRealTimeDelta() : Time::Delta();
  const float now = ignoreTimeScale ? realTime() : Time::Now();
  // The delay counts from the first advance of a run, so changing `delay` later has no effect
  // until the next restart.
  if (!std::exchange(mStarted, true)) mStartTime = now + delay;
  if (now < mStartTime) return;

  mFactor += amountPerDelta() * delta;
  if (style == Style::Once && (mFactor > 1 || mFactor < 0)) return Finish();
  WrapAround();
  Sample(mFactor, false);
}

void UITweener::WrapAround() {
  if (style == Style::Loop && mFactor > 1) {
    mFactor = glm::fract(mFactor);
  } else if (style == Style::PingPong && (mFactor > 1 || mFactor < 0)) {
    // Reflects the excess instead of dropping it: 1.2 becomes 0.8, and -0.3 becomes 0.3.
    mFactor = mFactor > 1 ? 1 - glm::fract(mFactor) : glm::fract(-mFactor);
    mAmountPerDelta = -mAmountPerDelta;
  }
}

void UITweener::Finish() {
  // An overshoot such as 1.03 must become exactly 1, because the comparison after the callbacks
  // takes any other value as a sign that the tween was moved.
  mFactor = Clamp01(mFactor);
  Sample(mFactor, true);
  if (IsAlive()) onFinished();
  if (eventReceiver && !callWhenFinished.empty()) eventReceiver->SendMessage(std::string(callWhenFinished));

  // A callback that has turned the tween round or restarted it keeps it running.
  if (!IsAlive() || mFactor != (mAmountPerDelta > 0 ? 1 : 0)) return;
  SetEnabled(false);
  if (removes_itself_) DestroyImmediate(this);
}

void UITweener::Sample(float factor, bool is_finished) {
  const float eased = Ease(method, steeperCurves, Clamp01(factor));
  // The callback is taken out before it is called, so sampling again from within it cannot run it
  // twice. The eased value counts, not the factor: plain `EaseOut` gets here at a factor of about
  // 0.8.
  if (eased >= kNearlyThere) std::exchange(onMaxValue, {})();
  if (IsAlive()) OnUpdate(animationCurve.keys.empty() ? eased : animationCurve.Evaluate(eased), is_finished);
}

DEFINE_TYPE(ResetTween) {}

void ResetTween::OnDeactivated() {
  for (const auto& tween : GetComponents<UITweener>()) {
    tween->Reset();
    // A finished `Once` tween has disabled itself and would otherwise stay still at the next
    // showing.
    tween->SetEnabled(true);
  }
}

}  // namespace game
