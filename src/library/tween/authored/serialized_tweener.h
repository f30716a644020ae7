#pragma once

// The bases of authored tweeners. Data names a kind as `type: Tween.LocalScale`; the kinds are listed in
// serialized_tweener_kinds.cpp.

#include "library/functional/percentage.h"
#include "library/tween/authored/serialized_ease.h"

namespace library {

/// The colours of the bars of a drawn timeline.
namespace EditorColors {
inline constexpr Color cRotation{0, 1, 0};
inline constexpr Color cColor{1, 0.5f, 0};
inline constexpr Color cAlpha{0.25f, 0.75f, 1};
inline constexpr Color cPosition{1, 235 / 255.f, 4 / 255.f};
inline constexpr Color cScale{0.75f, 0.25f, 1};
inline constexpr Color cAnchors{128 / 255.f, 0, 0};
inline constexpr Color cNested{254 / 255.f, 130 / 255.f, 48 / 255.f};
inline constexpr Color cOther = Color::White();
}  // namespace EditorColors

/// An authored element with a target, whose state depends on the time alone.
template <class TObject>
class SerializedTweenerV2Base : public ISerializedTweenTimelineElement, public IApplyStateAt {
 public:
  DECLARE_TYPE(SerializedTweenerV2Base);
  /// A material is shared, not part of a scene.
  using Reference =
      std::conditional_t<std::derived_from<TObject, Object>, Handle<TObject>, std::shared_ptr<TObject>>;

  const Reference& target() const { return _target; }
  bool isValid() const override { return bool(_target); }
  Handle<Object> getTarget() const override {
    if constexpr (std::derived_from<TObject, Object>) return _target;
    return nullptr;
  }

  IApplyStateAt* asApplyStateAt() override { return this; }
  void setRelativeTimePassed(const TimelineMove& move) override { applyStateAt(move.timePassed); }

 private:
  Reference _target;
};

template <class TObject>
void SerializedTweenerV2Base<TObject>::Describe(TypeBuilder<Self>& type) {
  FIELD(_target);
}

/// One that has a length of its own.
template <class TObject>
class SerializedTweenerUnit : public SerializedTweenerV2Base<TObject> {
 public:
  DECLARE_TYPE(SerializedTweenerUnit, SerializedTweenerV2Base<TObject>);

  float duration() const override { return _duration; }
  void trySetDuration(float duration) override { _duration = duration; }

 private:
  float _duration = 1;
};

template <class TObject>
void SerializedTweenerUnit<TObject>::Describe(TypeBuilder<Self>& type) {
  FIELD(_duration);
}

/// One that takes a value of its target from `_start` to `_end`, which are authored as a `TValueSource`.
template <class TObject, class TValue, class TValueSource = TValue>
class SerializedTweenerV2 : public SerializedTweenerUnit<TObject> {
 public:
  DECLARE_TYPE(SerializedTweenerV2, SerializedTweenerUnit<TObject>);

  bool isValid() const override { return Base::isValid() && _ease.isValid(); }

  void applyStateAt(float time) override {
    set(lerp(this->duration() == 0 ? 1 : _ease.ease()(time / this->duration())));
  }
  void setRelativeTimePassed(const TimelineMove& move) override {
    this->duration() == 0 && !move.playingForwards ? set(lerp(0)) : applyStateAt(move.timePassed);
  }

  /// Not clamped, so an ease may overshoot.
  virtual TValue lerp(float percentage) const = 0;
  virtual TValue get() const = 0;
  virtual void set(TValue value) const = 0;

  // For a tool that shows start and end beside the current value.
  TValue current() const { return this->target() ? get() : TValue(); }
  static TValue add(TValue a, TValue b) { return a + b; }
  static TValue subtract(TValue a, TValue b) { return a - b; }

 protected:
  TValueSource _start{}, _end{};

 private:
  SerializedEaseV2 _ease;
};

template <class TObject, class TValue, class TValueSource>
void SerializedTweenerV2<TObject, TValue, TValueSource>::Describe(TypeBuilder<Self>& type) {
  FIELD(_start);
  FIELD(_end);
  FIELD(_ease);
}

/// One whose start and end are plain values: numbers, percentages, vectors or colours.
template <class TObject, class TValue>
class SerializedValueTweener : public SerializedTweenerV2<TObject, TValue> {
 public:
  TValue lerp(float percentage) const override {
    if constexpr (std::same_as<TValue, int>) {
      return ToInt(LerpUnclamped<float>(this->_start, this->_end, percentage));
    } else if constexpr (std::same_as<TValue, Percentage>) {
      return Percentage(LerpUnclamped(this->_start.value(), this->_end.value(), percentage));
    } else {
      return LerpUnclamped(this->_start, this->_end, percentage);
    }
  }
};

template <class T>
using SerializedTweenerColor = SerializedValueTweener<T, Color>;
template <class T>
using SerializedTweenerFloat = SerializedValueTweener<T, float>;
template <class T>
using SerializedTweenerInt = SerializedValueTweener<T, int>;
template <class T>
using SerializedTweenerPercentage = SerializedValueTweener<T, Percentage>;
template <class T>
using SerializedTweenerVector2 = SerializedValueTweener<T, Vec2>;
template <class T>
using SerializedTweenerVector3 = SerializedValueTweener<T, Vec3>;
template <class T>
using SerializedTweenerVector4 = SerializedValueTweener<T, Vec4>;

}  // namespace library
