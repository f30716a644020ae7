/*
 * Binds a tween to a target and to the function that writes its values, which makes it an element
 * that a timeline can play. The timeline passes in a move or a time, the tween turns it into a
 * value, and the mutator applies that value. Relative tweens add to the target and absolute ones
 * overwrite it, so the two are treated differently when state is set without being played.
 */
#pragma once

#include "library/functional/unit.h"
#include "library/reactive/cell.h"
#include "library/tween/timeline_element.h"
#include "library/tween/tween.h"

namespace library {

/// Writes a value into a target or, if `is_relative`, adds it to what the target holds.
template <class PropertyType, class TargetType>
using TweenMutator =
    std::type_identity_t<std::function<void(PropertyType value, const TargetType& target, bool is_relative)>>;

/// A tween bound to a target: the basic element of a timeline.
template <class A, class T>
class Tweener final : public TweenTimelineElement, public IApplyStateAt {
 public:
  Tweener(Tween<A> tween, T target, TweenMutator<A, T> mutator)
      : tween(std::move(tween)), t(std::move(target)), changeState(std::move(mutator)) {}

  float duration() const override { return tween.duration; }

  void setRelativeTimePassed(const TimelineMove& move) override {
    if (tween.isRelative && !move.applyEffectsForRelativeTweens) return;
    // A previous time outside the tween is drawn to the nearer end: with a duration of 2, 2.5
    // becomes 2 and -0.5 becomes 0.
    const float previous = Clamp(move.previousTimePassed, 0, tween.duration);
    changeState(tween.eval(previous, move.timePassed, move.playingForwards), t, tween.isRelative);
  }

  IApplyStateAt* asApplyStateAt() override { return this; }
  void applyStateAt(float time) override {
    // A relative tween only knows what to add, not what the target should hold at a given time, so
    // it is left out.
    if (!tween.isRelative) changeState(tween.evalAt(time), t, false);
  }

  std::string ToString() const {
    return fmt::format("Tweener[{}on {}, {}]", tween.isRelative ? "relative " : "", TextOf(t),
                       tween.ToString());
  }

  const Tween<A> tween;
  const T t;
  const TweenMutator<A, T> changeState;
};

template <class A, class T>
using TweenerPtr = std::shared_ptr<Tweener<A, T>>;

/// The factories for scene objects and components are in tweeners.h.
namespace TweenerFn {

// A and T are deduced from the tween and the target alone. The mutator's type takes no part, which
// lets a lambda or function pointer convert to it.
template <class A, class T>
TweenerPtr<A, T> a(Tween<A> tween, T target, TweenMutator<A, T> mutator) {
  return std::make_shared<Tweener<A, T>>(std::move(tween), std::move(target), std::move(mutator));
}

inline TweenElementPtr tweenFloat(float from, float to, Ease ease, float duration,
                                  std::function<void(float)> set_value) {
  return a(Tween<float>(from, to, false, std::move(ease), TweenOps::float_, duration), Unit(),
           [set_value = std::move(set_value)](float value, Unit, bool) { set_value(value); });
}

template <class A>
TweenerPtr<A, Ref<A>> tweenValue(Ref<A> reference, Tween<A> tween,
                                 std::type_identity_t<std::function<A(A, A)>> add) {
  return a(std::move(tween), reference,
           [add = std::move(add)](A value, const Ref<A>& cell, bool is_relative) {
             // The current value is the first argument of add, which is called for relative tweens
             // only.
             cell.Set(is_relative ? add(cell.value(), value) : value);
           });
}

}  // namespace TweenerFn
}  // namespace library
