#pragma once

#include <optional>

#include "game/world/tweens/ui_tweener.h"

namespace game {

/// Whether a curve that leaves 0 to 1 takes the value past `from` and `to`.
enum class Overshoot { Allowed, Clamped };

/// A tween of one value between `from` and `to`. `Derived` says how that value is read and written.
template <class Derived, class T, Overshoot kOvershoot = Overshoot::Allowed>
class ValueTween : public UITweener {
 public:
  DECLARE_TYPE(ValueTween, UITweener) {
    FIELD(from);
    FIELD(to);
  }

  virtual T Value() const = 0;
  virtual void SetValue(T value) = 0;

  /// Rewinds and enables it, to run from the present value with the settings that it has.
  void RestartTo(T target) {
    from = Value();
    to = target;
    Reset();
    SetEnabled(true);
  }
  /// The same, forwards and starting now.
  void PlayTo(T target) {
    RestartTo(target);
    Play(true);
  }

  T from{}, to{};

 protected:
  /// What a factory sets besides the ends. Whatever is left out stays as it was.
  struct Settings {
    std::optional<float> delay;
    std::optional<Method> method;
    OnFinished finished;
    bool skips_if_instant = true;
  };
  static constexpr std::nullopt_t kCurrent = std::nullopt;

  static Handle<Derived> Run(Handle<SceneObject> object, float duration, std::optional<T> from, T to,
                             Settings settings = {}) {
    const Handle<Derived> handle = UITweener::Begin<Derived>(object, duration);
    ValueTween& tween = *handle;
    tween.from = from ? *from : tween.Value();
    tween.to = to;
    tween.delay = settings.delay.value_or(tween.delay);
    tween.method = settings.method.value_or(tween.method);
    tween.onFinished = std::move(settings.finished);
    if (settings.skips_if_instant) tween.SkipIfInstant();
    return handle;
  }

  void OnUpdate(float factor, bool) override {
    SetValue(Blend(from, to, kOvershoot == Overshoot::Clamped ? Clamp01(factor) : factor));
  }

 private:
  static T Blend(T a, T b, float factor) {
    if constexpr (std::same_as<T, Rect>) {
      return Rect::FromCorners(glm::mix(a.Min(), b.Min(), factor), glm::mix(a.Max(), b.Max(), factor));
    } else {
      return a * (1 - factor) + b * factor;
    }
  }
};

/// The component of class `T` beside a tween, looked up when it is first needed.
template <class T>
class TweenTarget {
 public:
  T* Of(const Component& tween) const {
    if (!target_) target_ = tween.GetComponent<T>();
    return target_.Get();
  }

 private:
  mutable Handle<T> target_;
};

}  // namespace game
