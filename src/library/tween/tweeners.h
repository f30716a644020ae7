/*
 * Offers mutators, which write one property of a target, and factories that pair them with a tween
 * and a target. A property type supplies its value type, its target type and the means to get and
 * set it, and Mutate turns that into a function which fits a Tweener. Fog is app-wide, so its
 * mutators work without a target. To support a new property, define its type and pass it to
 * tweenProperty, or give its mutator to a factory that takes one.
 */
#pragma once

// Ready-made tweeners for scene objects and components.

#include "library/tween/properties.h"
#include "library/tween/tweener.h"

namespace library {

/// Mutators. One whose target is gone does nothing.
namespace TweenMutatorsU {

inline bool dead(const Handle<Object>& object) {
  return !object;
}

template <class P>
void Mutate(typename P::Value value, const Handle<typename P::Target>& target, bool is_relative) {
  // The target is held by handle and may vanish while the tween still plays, hence the test at
  // every write. The current value is read only for a relative write, where a target holding 5 and
  // a value of 2 end up at 7. P cannot be deduced from the arguments and must be named.
  if (target) P::Set(*target, is_relative ? TweenOps::Sum(P::Get(*target), value) : value);
}

template <class A, A Fog::*Member>
void MutateFog(A value, const Unit&, bool is_relative) {
  // The reference goes straight into the app-wide fog, so assigning to it is the write. A density
  // of 0.25 with a relative value of 0.5 becomes 0.75.
  A& current = AppWide<Fog>().*Member;
  current = is_relative ? current + value : value;
}

// These are plain function pointers that convert to a TweenMutator. The property fixes what they
// fit: this one needs a Vec3 tween on a scene object handle.
inline constexpr auto position = Mutate<Property::Position>;
inline constexpr auto localPosition = Mutate<Property::LocalPosition>;
inline constexpr auto localScale = Mutate<Property::LocalScale>;
inline constexpr auto localEulerAngles = Mutate<Property::LocalEuler>;
inline constexpr auto rotation = Mutate<Property::Rotation>;
inline constexpr auto anchoredPosition = Mutate<Property::AnchoredPosition>;
inline constexpr auto graphicColor = Mutate<Property::ColorOf<Graphic>>;
// Alpha wraps another property, so the value here is a float although the wrapped one is a colour.
inline constexpr auto graphicColorAlpha = Mutate<Property::Alpha<Property::ColorOf<Graphic>>>;
inline constexpr auto canvasGroupAlpha = Mutate<Property::GroupAlpha>;
// The fog mutators take Unit as their target, so the tweener must be built on Unit().
inline constexpr auto globalFogColor = MutateFog<Color, &Fog::color>;
inline constexpr auto globalFogDensity = MutateFog<float, &Fog::density>;
inline constexpr auto lightColor = Mutate<Property::ColorOf<Light>>;
inline constexpr auto lightIntensity = Mutate<Property::LightIntensity>;
inline constexpr auto rendererTint = Mutate<Property::RendererTint>;
inline constexpr auto spriteRendererColor = Mutate<Property::ColorOf<SpriteRenderer>>;
inline constexpr auto textColor = Mutate<Property::ColorOf<Text>>;
inline constexpr auto imageFillAmount = Mutate<Property::FillAmount>;
inline constexpr auto shadowEffectColor = Mutate<Property::ColorOf<DropShadow>>;

}  // namespace TweenMutatorsU

/// A factory that starts or ends at a current value reads it once, when it is called.
namespace TweenerFn {

using ObjectTweener = TweenerPtr<Vec3, Handle<SceneObject>>;
using RectTweener = TweenerPtr<Vec2, Handle<RectTransform>>;

// The mutator alone decides which vector of the object is written. With `relative` set, start and
// to are offsets to add, not places.
ObjectTweener tweenTransformVector(SceneObject& t, Vec3 start, Vec3 to, Ease ease, float duration,
                                   TweenMutator<Vec3, Handle<SceneObject>> mutator, bool relative = false);
ObjectTweener tweenPosition(SceneObject& t, Vec3 start, Vec3 to, Ease ease, float duration,
                            bool relative = false);
ObjectTweener tweenPosition(SceneObject& t, Vec3 to, Ease ease, float duration);
/// Adds `by` on top of whatever else moves the object.
ObjectTweener tweenPositionRelative(SceneObject& t, Vec3 by, Ease ease, float duration);
/// Goes on from where `previous` ends.
ObjectTweener tweenPositionRelative(const ObjectTweener& previous, Vec3 by, Ease ease, float duration);
ObjectTweener tweenLocalPosition(SceneObject& t, Vec3 start, Vec3 to, Ease ease, float duration);
ObjectTweener tweenLocalPositionFrom(SceneObject& t, Vec3 from, Ease ease, float duration);
ObjectTweener tweenScale(SceneObject& t, Vec3 from, Vec3 to, Ease ease, float duration);
ObjectTweener tweenScaleFrom(SceneObject& t, Vec3 from, Ease ease, float duration);
/// From the current scale to `to`, not by it.
ObjectTweener tweenScaleRelative(SceneObject& t, Vec3 to, Ease ease, float duration);
// Reads the current scale for both ends, so a second call made while the first still plays
// multiplies a scale that is on its way.
ObjectTweener tweenScaleMultiply(SceneObject& t, float multiplier, Ease ease, float duration);
ObjectTweener tweenLocalRotation(SceneObject& t, Vec3 from, Vec3 to, Ease ease, float duration);

RectTweener tweenRectTransformVector(RectTransform& t, Vec2 start, Vec2 to, Ease ease, float duration,
                                     TweenMutator<Vec2, Handle<RectTransform>> mutator);
RectTweener tweenAnchoredPosition(RectTransform& t, Vec2 start, Vec2 to, Ease ease, float duration);
RectTweener tweenAnchoredPosition(RectTransform& t, Vec2 to, Ease ease, float duration);
RectTweener tweenAnchoredPositionRelative(RectTransform& t, Vec2 by, Ease ease, float duration);
// Only the target and the end value are taken from `previous`; its duration and ease are not
// carried over.
RectTweener tweenAnchoredPositionRelative(const RectTweener& previous, Vec2 by, Ease ease, float duration);

/// An absolute tweener of any property.
template <class P, class A = typename P::Value>
auto tweenProperty(typename P::Target& target, A from, A to, Ease ease, float duration) {
  // A follows from and to, and falls back to the property's value type only when they give no
  // type, as with braces. For a float property pass 0.f and 1.f, since 0 and 1 would make an int
  // tween.
  return a(Tween<A>(from, to, false, std::move(ease), TweenOps::fromNumeric<A>(), duration), Handle(target),
           TweenMutatorsU::Mutate<P>);
}

TweenerPtr<Color, Handle<Graphic>> tweenColor(Graphic& g, Color from, Color to, Ease ease, float duration);
TweenerPtr<Color, Handle<DropShadow>> tweenColor(DropShadow& s, Color from, Color to, Ease ease,
                                                 float duration);
TweenerPtr<Color, Handle<SpriteRenderer>> tweenColor(SpriteRenderer& s, Color from, Color to, Ease ease,
                                                     float duration);
TweenerPtr<float, Handle<Graphic>> tweenColorAlpha(Graphic& g, float from, float to, Ease ease,
                                                   float duration);
TweenerPtr<float, Handle<Image>> tweenFillAmount(Image& i, float from, float to, Ease ease, float duration);

}  // namespace TweenerFn
}  // namespace library
