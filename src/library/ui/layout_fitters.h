#pragma once

#include "engine/gui/grid_layout_group.h"
#include "engine/gui/image.h"
#include "library/library.h"

namespace library {

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

/// Base of the components that keep a rectangle in the proportions of the picture that it shows. To a layout
/// group they report the size that they have.
class PictureAspectFitter : public Widget, public ILayoutSelfController, public ILayoutElement {
 public:
  DECLARE_TYPE(PictureAspectFitter, Widget);

  AspectMode aspectMode() const { return m_AspectMode; }
  void SetAspectMode(AspectMode mode);
  /// Fits now. Call it after changing the picture.
  void SetDirty() { UpdateRect(); }

  LayoutSizes Sizes(Axis axis) const override;
  void OnMeasureHorizontal() override { UpdateRect(); }
  void OnMeasureVertical() override { UpdateRect(); }
  void OnArrangeHorizontal() override { FitLater(); }
  void OnArrangeVertical() override { FitLater(); }

  void OnActivated() override;
  void OnFrame() override;
  void OnRectSizeChanged() override { UpdateRect(); }

 protected:
  /// Null counts as a square.
  virtual SpritePtr Picture() const = 0;

 private:
  void FitLater();
  void UpdateRect();
  float Ratio() const;
  void FitToParent(float ratio) const;

  AspectMode m_AspectMode = AspectMode::None;
  bool m_DelayedSetDirty = false;
};

/// Follows the sprite of the object's `Image`.
class AspectRatioFitterForImage : public PictureAspectFitter {
 public:
  DECLARE_TYPE(AspectRatioFitterForImage, PictureAspectFitter);

 protected:
  SpritePtr Picture() const override { return Owner().GetOrAddComponent<Image>()->GetSprite(); }
};

/// Follows the texture of the object's `RawImage`.
class AspectRatioFitterForRawImage : public PictureAspectFitter {
 public:
  DECLARE_TYPE(AspectRatioFitterForRawImage, PictureAspectFitter);

 protected:
  SpritePtr Picture() const override { return Owner().GetOrAddComponent<RawImage>()->texture; }
};

/// Takes over the wishes of its first child that has any, and gives that child the size it prefers.
class LayoutSizePassthrough : public Widget, public ILayoutGroup, public ILayoutElement {
 public:
  DECLARE_TYPE(LayoutSizePassthrough, Widget);

  void OnMeasureHorizontal() override;
  void OnMeasureVertical() override;
  LayoutSizes Sizes(Axis axis) const override;
  int LayoutPriority() const override;
  void OnArrangeHorizontal() override { Arrange(kHorizontal); }
  void OnArrangeVertical() override { Arrange(kVertical); }

 private:
  Handle<ILayoutElement> layoutElement() const;
  void Arrange(Axis axis) const;

  mutable Handle<ILayoutElement> _layoutElement;
};

/// A grid whose last, incomplete line is aligned on its own: in a centred grid it sits in the middle.
class GridLayoutCentered : public GridLayoutGroup {
 public:
  DECLARE_TYPE(GridLayoutCentered, GridLayoutGroup);

 protected:
  int AlignedLineLength(int filled, int /*full*/) const override { return filled; }
};

}  // namespace library
