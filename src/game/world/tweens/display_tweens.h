#pragma once

// The tweens of what renderers, texts, cameras and the GUI show. With nothing to drive, they read 0 and
// change nothing.

#include "game/world/tweens/value_tween.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class Renderer;
class TrailRenderer;
}  // namespace engine

namespace game {

/// Counts a read-out up or down in whole numbers.
class TweenTextNumber : public ValueTween<TweenTextNumber, float, Overshoot::Clamped> {
 public:
  DECLARE_TYPE(TweenTextNumber, ValueTween);

  static Handle<Self> Begin(Handle<SceneObject> object, float duration, float to, float from) {
    return Run(object, duration, from, to);
  }

  float Value() const override { return currentNumber; }
  void SetValue(float value) override;

  std::string m_Postfix;
  float currentNumber = 0;
};

/// Scrolls a material's picture sideways, for all who share it.
class TweenUVOffset : public ValueTween<TweenUVOffset, float, Overshoot::Clamped> {
 public:
  DECLARE_TYPE(TweenUVOffset, ValueTween);
  TweenUVOffset() { to = 1; }

  static Handle<Self> Begin(Handle<SceneObject> object, float duration, float to, float from) {
    return Run(object, duration, from, to);
  }

  float Value() const override;
  void SetValue(float value) override;

 private:
  TweenTarget<Renderer> renderer_;
};

/// Widens or narrows a trail, which tapers to a tenth.
class TweenTrailWitdth : public ValueTween<TweenTrailWitdth, float, Overshoot::Clamped> {
 public:
  DECLARE_TYPE(TweenTrailWitdth, ValueTween);

  static Handle<Self> Begin(Handle<SceneObject> object, float duration, float from, float to) {
    return Run(object, duration, from, to);
  }

  float Value() const override;
  void SetValue(float value) override;

 private:
  TweenTarget<TrailRenderer> trail_;
};

/// Drives the "_Alpha" of its renderer's own material, such as the level in a glass.
class TweenSpriteFill : public ValueTween<TweenSpriteFill, float> {
 public:
  DECLARE_TYPE(TweenSpriteFill, ValueTween);

  /// The component removes itself at the end.
  static Handle<Self> Begin(Handle<SceneObject> object, float duration, float from, float to,
                            OnFinished finished = {});

  float Value() const override;
  void SetValue(float value) override;

 private:
  TweenTarget<Renderer> renderer_;
};

/// Fills or empties an image of the GUI.
class TweenFillAmount : public ValueTween<TweenFillAmount, float, Overshoot::Clamped> {
 public:
  DECLARE_TYPE(TweenFillAmount, ValueTween);
  TweenFillAmount() { to = 1; }

  static Handle<Self> Begin(Handle<SceneObject> object, float duration, float to,
                            std::optional<float> delay = {}) {
    return Run(object, duration, kCurrent, to, {.delay = delay});
  }
  static Handle<Self> Begin(Handle<SceneObject> object, float duration, float from, float to, float delay) {
    return Run(object, duration, from, to, {.delay = delay, .skips_if_instant = false});
  }

  float Value() const override;
  void SetValue(float value) override;

 private:
  TweenTarget<Image> image_;
};

/// Moves a camera's picture about the screen.
class TweenCameraRect : public ValueTween<TweenCameraRect, Rect> {
 public:
  DECLARE_TYPE(TweenCameraRect, ValueTween);

  static Handle<Self> Begin(Handle<SceneObject> object, float duration, Rect to, Rect from) {
    return Run(object, duration, from, to);
  }

  Rect Value() const override;
  void SetValue(Rect value) override;

 private:
  TweenTarget<Camera> camera_;
};

/// Moves a rectangle of the GUI, counting from its anchors.
class TweenAnchorPosition : public ValueTween<TweenAnchorPosition, Vec3> {
 public:
  DECLARE_TYPE(TweenAnchorPosition, ValueTween);

  static Handle<Self> Begin(Handle<SceneObject> object, float duration, Vec3 from, Vec3 to, float delay) {
    return Run(object, duration, from, to, {.delay = delay, .skips_if_instant = false});
  }

  Vec3 Value() const override;
  void SetValue(Vec3 value) override;

 private:
  TweenTarget<RectTransform> rect_;
};

}  // namespace game
