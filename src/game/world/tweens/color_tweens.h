#pragma once

// The tweens of colours. With nothing to colour, they read black and change nothing.

#include "game/world/tweens/value_tween.h"

namespace engine {
class Image;
class Renderer;
class SpriteRenderer;
class Text;
class WorldText;
}  // namespace engine

namespace game {

/// What the tweens of colours share.
template <class Derived>
class ColorTween : public ValueTween<Derived, Color, Overshoot::Clamped> {
 public:
  static Handle<Derived> Begin(Handle<SceneObject> object, float duration, Color to) {
    return ColorTween::Run(object, duration, ColorTween::kCurrent, to);
  }

  Color Value() const override {
    const std::vector<Color*>& colors = FindColors();
    return colors.empty() ? Color::Black() : *colors.front();
  }
  void SetValue(Color value) override {
    for (Color* color : FindColors()) *color = value;
  }

 protected:
  /// Adds the colours that the tween drives; the first is the one that it reads.
  virtual void Collect(std::vector<Color*>& colors) const = 0;

 private:
  const std::vector<Color*>& FindColors() const {
    colors_.clear();
    Collect(colors_);
    return colors_;
  }

  mutable std::vector<Color*> colors_;  ///< Kept between frames for its memory.
};

/// Tints a sprite.
class TweenSpriteColor : public ColorTween<TweenSpriteColor> {
 public:
  DECLARE_TYPE(TweenSpriteColor, ColorTween);

 private:
  void Collect(std::vector<Color*>& colors) const override;
  TweenTarget<SpriteRenderer> sprite_;
};

/// Tints a renderer's material, for all who share it.
class TweenMaterialColor : public ColorTween<TweenMaterialColor> {
 public:
  DECLARE_TYPE(TweenMaterialColor, ColorTween);

 private:
  void Collect(std::vector<Color*>& colors) const override;
  TweenTarget<Renderer> renderer_;
};

/// Tints the GUI's image and text on its object.
class TweenTextColor : public ColorTween<TweenTextColor> {
 public:
  DECLARE_TYPE(TweenTextColor, ColorTween);

 private:
  void Collect(std::vector<Color*>& colors) const override;
  TweenTarget<Image> image_;
  TweenTarget<Text> text_;
};

/// Tints a text in the world.
class TweenMeshTextColor : public ColorTween<TweenMeshTextColor> {
 public:
  DECLARE_TYPE(TweenMeshTextColor, ColorTween);

 private:
  void Collect(std::vector<Color*>& colors) const override;
  TweenTarget<WorldText> text_;
};

/// Tints several of the GUI's images together.
class TweenUIArrayColor : public ColorTween<TweenUIArrayColor> {
 public:
  DECLARE_TYPE(TweenUIArrayColor, ColorTween);

  /// With no list to go by, it tints the object's own image and text.
  static Handle<TweenTextColor> Begin(Handle<SceneObject> object, float duration, Color to) {
    return TweenTextColor::Begin(object, duration, to);
  }

  std::vector<Handle<Image>> mImage;

 private:
  void Collect(std::vector<Color*>& colors) const override;
};

}  // namespace game
