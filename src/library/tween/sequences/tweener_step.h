/*
 * Turns an authored start, end, duration and ease into one tweener for each target of a sequence
 * step. A concrete kind hands the constructor its arithmetic: `ops` to blend, `add` to offset, and
 * `extract` to read a target's present value. The tables at the top hold ready-made functions for
 * the last two. `elements()` resolves both ends for a target, through `extract` and `add` in the
 * default mode, and pairs the tween with what `mutator()` gives. `SerializedPlainTweener` fills in
 * both pure virtual methods for values that need no conversion.
 */
#pragma once

#include "library/tween/authored/serialized_ease.h"
#include "library/tween/sequences/timeline_component.h"
#include "library/tween/tweeners.h"

namespace library {

/// What a kind of `SerializedTweener` is put together from, beside `TweenOps` and `TweenMutatorsU`.
namespace SerializedTweenerOps {

// The first argument is the target's own value and the second the authored change. The order
// matters for rotations, which are multiplied.
template <class A>
using AddFunction = A (*)(A a1, A a2);
template <class Value, class Target>
using ExtractFunction = Value (*)(Target& target);

namespace Add {
inline constexpr auto color = TweenOps::Sum<Color>;
inline constexpr auto float_ = TweenOps::Sum<float>;
inline constexpr auto vector2 = TweenOps::Sum<Vec2>;
inline constexpr auto vector3 = TweenOps::Sum<Vec3>;
inline constexpr auto quaternion = TweenOps::Sum<Quat>;
}  // namespace Add

namespace Extract {
// Fits any property type with `Value`, `Target` and a static `Get`. Its address has the form of
// `ExtractFunction`, so a step can keep it as a bare pointer.
template <class P>
typename P::Value Read(typename P::Target& target) {
  return P::Get(target);
}

inline constexpr auto graphicColor = Read<Property::ColorOf<Graphic>>;
inline constexpr auto canvasGroupAlpha = Read<Property::GroupAlpha>;
inline constexpr auto graphicColorAlpha = Read<Property::Alpha<Property::ColorOf<Graphic>>>;
inline constexpr auto imageFillAmount = Read<Property::FillAmount>;
inline constexpr auto lightColor = Read<Property::ColorOf<Light>>;
inline constexpr auto lightIntensity = Read<Property::LightIntensity>;
inline constexpr auto anchoredPosition = Read<Property::AnchoredPosition>;
inline constexpr auto rendererTint = Read<Property::RendererTint>;
inline constexpr auto shadowEffectColor = Read<Property::ColorOf<DropShadow>>;
inline constexpr auto spriteRendererColor = Read<Property::ColorOf<SpriteRenderer>>;
inline constexpr auto textColor = Read<Property::ColorOf<Text>>;
inline constexpr auto localEulerAngles = Read<Property::LocalEuler>;
inline constexpr auto localPosition = Read<Property::LocalPosition>;
inline constexpr auto localScale = Read<Property::LocalScale>;
inline constexpr auto position = Read<Property::Position>;
inline constexpr auto rotation = Read<Property::Rotation>;
}  // namespace Extract

}  // namespace SerializedTweenerOps

// With start 2, end 5 and a target at 10, under an ease from 0 to 1: `Absolute` runs from 2 to 5,
// `Relative` adds 3 in all, and `RelativeFromCreation` runs from 12 to 15.
enum class SerializedTweenerMode {
  Absolute,
  Relative,              ///< The change is added to whatever else moves the target.
  RelativeFromCreation,  ///< Start and end count from the value that the target has when the timeline is
                         ///< built.
};

/// A step of a sequence that tweens a `Value` of each of its targets. Start and end are authored as a
/// `Source`.
template <class Source, class Value, class Target>
class SerializedTweener : public SerializedTweenTimelineElement {
 public:
  DECLARE_TYPE(SerializedTweener, Component);
  using Mode = SerializedTweenerMode;
  using Add = SerializedTweenerOps::AddFunction<Value>;
  using Extract = SerializedTweenerOps::ExtractFunction<Value, Target>;
  using Mutator = TweenMutator<Value, Handle<Target>>;

  float duration() override { return _duration; }
  void invalidate() override { _ease.invalidate(); }

  // In `RelativeFromCreation` the targets are read while this runs, not when the step begins to
  // play. Two steps built together on a target at 10 both count from 10, even if the first will
  // have moved it by then. An empty target list gives no tweeners.
  std::vector<TweenElementPtr> elements() override {
    std::vector<TweenElementPtr> tweeners;
    for (const Handle<Target>& target : _targets) {
      const Tween<Value> tween(Resolve(_start, target), Resolve(_end, target), _mode == Mode::Relative,
                               _ease.ease(), ops, _duration);
      tweeners.push_back(TweenerFn::a(tween, target, mutator()));
    }
    return tweeners;
  }

  std::string ToString() const override {
    std::string way = TextOf(_start) + " to " + TextOf(_end);
    // `diff` takes the later value first: 2 to 5 reads as 3.
    if (_mode == Mode::Relative) way = TextOf(ops.diff(convert(_end), convert(_start)));
    if (_mode == Mode::RelativeFromCreation) way = "current + (" + way + ")";
    return fmt::format("{} over {}s with {} on {} targets", way, _duration, _ease.ToString(),
                       _targets.size());
  }

 protected:
  // Both ends begin at `default_value`, so a step left unedited holds one value over its whole
  // length.
  SerializedTweener(typename Tween<Value>::Ops ops, Add add, Extract extract, Source default_value)
      : _start(default_value), _end(default_value), ops(ops), add(add), extract(extract) {}

  virtual Mutator mutator() const = 0;
  virtual Value convert(const Source& value) const = 0;

 private:
  Value Resolve(const Source& authored, const Handle<Target>& target) const {
    return _mode == Mode::RelativeFromCreation ? add(extract(*target), convert(authored)) : convert(authored);
  }

  Mode _mode = Mode::RelativeFromCreation;
  Source _start, _end;
  float _duration = 1;
  SerializedEase _ease;
  std::vector<Handle<Target>> _targets;

  // These three are fixed by the concrete kind through the constructor and left out of `Describe`,
  // unlike the fields above.
  typename Tween<Value>::Ops ops;
  Add add;
  Extract extract;
};

template <class Source, class Value, class Target>
void SerializedTweener<Source, Value, Target>::Describe(TypeBuilder<Self>& type) {
  FIELD(_mode);
  FIELD(_start);
  FIELD(_end);
  FIELD(_duration);
  FIELD(_ease);
  FIELD(_targets);
}

/// The usual case, in which start and end are authored as values.
template <class Value, class Target, class Step = SerializedTweener<Value, Value, Target>>
class SerializedPlainTweener : public Step {
 protected:
  // `Step` may be a class derived from `SerializedTweener`, as long as its constructor takes these
  // same four arguments.
  SerializedPlainTweener(typename Tween<Value>::Ops ops, typename Step::Add add,
                         typename Step::Extract extract, typename Step::Mutator mutator, Value default_value)
      : Step(ops, add, extract, default_value), mutator_(std::move(mutator)) {}

 private:
  typename Step::Mutator mutator() const override { return mutator_; }
  Value convert(const Value& value) const override { return value; }

  typename Step::Mutator mutator_;
};

}  // namespace library
