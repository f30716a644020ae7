/*
 * Turns authored ease choices into callable eases. Each settings struct lists its fields, names
 * itself and builds an ease; two templates adapt such a struct to the record or the component
 * interface, and `KIND` makes the concrete described types from them. Named eases skip all this
 * and are looked up in a table by their number.
 */
#include "library/tween/authored/serialized_ease.h"

#include "engine/animation/curve.h"

namespace library {
namespace {

struct CurveSettings {
  Curve _curve = Curve::Identity();

  template <class Self>
  static void ListFields(TypeBuilder<Self>& type) {
    FIELD(_curve);
  }
  std::string Title() const { return "AnimationCurve"; }
  Ease Build() const {
    // The curve is captured by value, so an ease already built doesn't follow later edits to the
    // field.
    return [curve = _curve](float p) { return curve.Evaluate(p); };
  }
};

struct PunchSettings {
  int _vibrato = 10;
  float _elasticity = 1;

  template <class Self>
  static void ListFields(TypeBuilder<Self>& type) {
    FIELD(_vibrato);
    FIELD(_elasticity);
  }
  std::string Title() const { return fmt::format("Punch(v: {}, e: {})", _vibrato, _elasticity); }
  Ease Build() const { return Eases::punch(_vibrato, _elasticity); }
};

struct ShakeSettings {
  Curve _intensityOverTime = Curve::Identity();
  Curve _amplitudeOverTime = Curve::Identity();
  float _intensityMulti = 20;

  template <class Self>
  static void ListFields(TypeBuilder<Self>& type) {
    FIELD(_intensityOverTime);
    FIELD(_amplitudeOverTime);
    FIELD(_intensityMulti);
  }
  std::string Title() const { return fmt::format("Shake(s: {})", _intensityMulti); }
  Ease Build() const {
    // Copies the settings, so the ease can outlive them. Where both curves return `p`, 0.5 gives
    // 0.5 * sin(0.5 * 0.5 * 20), about -0.48.
    return [*this](float p) {
      return _amplitudeOverTime.Evaluate(p) * std::sin(_intensityOverTime.Evaluate(p) * p * _intensityMulti);
    };
  }
};

template <class Settings>
struct EaseRecord : IComplexSerializedEase, Settings {
  std::string easeName() const override { return this->Title(); }
  Ease ease() const override { return this->Build(); }
};

// The base keeps what `createEase` returns until it is invalidated, whereas `EaseRecord` builds
// anew at each call.
template <class Settings>
struct EaseComponent : ComplexSerializedEase, Settings {
  std::string easeName() const override { return this->Title(); }
  Ease createEase() const override { return this->Build(); }
};

// The optional argument goes on to `DECLARE_TYPE`; without one, `__VA_OPT__` drops the comma too.
#define KIND(Kind, Parent, ...)                    \
  struct Kind final : Parent {                     \
    DECLARE_TYPE(Kind __VA_OPT__(, ) __VA_ARGS__); \
  };                                               \
  DEFINE_TYPE(Kind) {                              \
    Kind::ListFields(type);                        \
  }

KIND(ComplexEase_AnimationCurve, EaseRecord<CurveSettings>)
KIND(ComplexEase_Punch, EaseRecord<PunchSettings>)
KIND(ComplexEase_Shake, EaseRecord<ShakeSettings>)
KIND(Ease_AnimationCurve, EaseComponent<CurveSettings>, Component)
KIND(Ease_Punch, EaseComponent<PunchSettings>, Component)

}  // namespace

Ease toEase(SimpleSerializedEase simple) {
  using namespace Eases;
  static constexpr float (*kFamilies[][3])(float) = {
      {linear},
      {quadIn, quadOut, quadInOut},
      {cubicIn, cubicOut, cubicInOut},
      {quartIn, quartOut, quartInOut},
      {quintIn, quintOut, quintInOut},
      {sineIn, sineOut, sineInOut},
      {circularIn, circularOut, circularInOut},
      {expoIn, expoOut, expoInOut},
      {elasticIn, elasticOut, elasticInOut},
      {backIn, backOut, backInOut},
      {bounceIn, bounceOut, bounceInOut},
  };
  // `BounceInOut` is 102, so family 10 and variant 2. Number 1 falls in the linear row, whose
  // unfilled places are null, and so throws, as 35 does for its variant of 5.
  const size_t family = static_cast<size_t>(simple) / 10, variant = static_cast<size_t>(simple) % 10;
  if (family < std::size(kFamilies) && variant < 3 && kFamilies[family][variant])
    return kFamilies[family][variant];
  throw std::invalid_argument(fmt::format("Unknown ease {}!", EnumName(simple)));
}

}  // namespace library
