#pragma once

#include "engine/gui/graphic.h"
#include "engine/gui/layout.h"
#include "engine/render/sprite.h"

namespace engine {

/// Shows a sprite, or plain colour without one. A rectangle that was given no size takes the sprite's; given
/// only a width or only a height, it keeps the sprite's proportions.
class Image : public Graphic, public ILayoutElement {
 public:
  DECLARE_TYPE(Image, Graphic);

  enum class Fit {
    Stretch,  ///< Fills the rectangle; a sprite with borders is nine-sliced.
    Contain,  ///< The whole sprite, undistorted and centred.
    Cover,    ///< Fills the rectangle undistorted, and loses what sticks out.
    Tile,
  };

  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite);

  /// A picture asks for its rectangle's authored size. A plain or stretchy backing has no wishes.
  LayoutSizes Sizes(Axis axis) const override;
  /// A group or a fitter on the same object knows better.
  int LayoutPriority() const override { return -1; }
  void OnLoaded() override;

  Fit fit = Fit::Stretch;
  float slice_scale = 1;  ///< Enlarges borders and tiles.
  float fill_amount = 1;  ///< The share of it that shows, from the left, or from the right while mirrored.

 protected:
  void Paint(DrawList& list, Color shade) override;

 private:
  void TakeNativeSize() const;
  void PaintWhole(DrawList& list, Color shade) const;

  SpritePtr sprite_;
  Vec2 natural_size_;
};

/// Stretches a whole texture, such as a downloaded picture, over its rectangle.
class RawImage : public Graphic {
 public:
  DECLARE_TYPE(RawImage, Graphic);

  SpritePtr texture;

 protected:
  void Paint(DrawList& list, Color shade) override;
};

}  // namespace engine
