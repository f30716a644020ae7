/*
 * On loading, an image completes its rectangle from the sprite and remembers that size as its wish
 * to the layout. On painting, it places the sprite as `fit` says, clipped while `fill_amount` is
 * below 1.
 */
#include "engine/gui/image.h"

#include "engine/render/draw_list.h"

namespace engine {

DEFINE_TYPE(Image) {
  FIELD(sprite_);
  FIELD(fit);
  FIELD(slice_scale);
  FIELD(fill_amount);
}

DEFINE_TYPE(RawImage) {
  FIELD(texture);
}

void Image::SetSprite(SpritePtr sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  MarkLayoutDirty();
}

void Image::OnLoaded() {
  if (sprite_) TakeNativeSize();
  // Must follow `TakeNativeSize`, or the size it fills in would be missed.
  natural_size_ = GetRect().Size();
}

void Image::TakeNativeSize() const {
  RectTransform& rect = GetRectTransform();
  const Vec2 native = sprite_->size, given = rect.SizeDelta();
  const glm::bvec2 fixed = glm::equal(rect.AnchorMin(), rect.AnchorMax());
  // A 200 by 100 sprite given only a width of 100 gets scale max(0.5, 0) = 0.5, and so a height of
  // 50. If either axis has its anchors apart, the scale is 1.
  const float scale =
      glm::all(fixed) && given != Vec2() ? std::max(given.x / native.x, given.y / native.y) : 1;
  for (const Axis axis : {kHorizontal, kVertical}) {
    // With its anchors apart, an axis gets its length from the parent and is left alone.
    if (fixed[axis] && given[axis] == 0) rect.SetSize(axis, native[axis] * scale);
  }
}

LayoutSizes Image::Sizes(Axis axis) const {
  if (!sprite_ || sprite_->border != Border() || fit == Fit::Tile) return {};
  const float size = natural_size_[axis] > 0 ? natural_size_[axis] : sprite_->size[axis];
  return {size, size};
}

void Image::Paint(DrawList& list, Color shade) {
  if (fill_amount >= 1) return PaintWhole(list, shade);
  Rect filled = GetRect();
  // At a width of 200, an amount of 0.25 hides 150 and shows 50; mirrored, those 50 start 150
  // further right.
  const float hidden = filled.width * (1 - Clamp01(fill_amount));
  filled.width -= hidden;
  if (GetRectTransform().Mirrored()) filled.x += hidden;
  list.PushClip(filled);
  PaintWhole(list, shade);
  list.PopClip();
}

void Image::PaintWhole(DrawList& list, Color shade) const {
  const Rect area = GetRect();
  if (area.width <= 0 || area.height <= 0) return;
  if (!sprite_) return list.AddQuad(nullptr, area, shade);
  const Sprite* sprite = sprite_.get();
  const Vec2 zoom = area.Size() / sprite->size;
  switch (fit) {
    case Fit::Stretch:
      return list.AddSliced(sprite, area, shade, slice_scale);
    case Fit::Contain:
      return list.AddQuad(sprite, Rect::FromCenter(area.Center(), sprite->size * std::min(zoom.x, zoom.y)),
                          shade);
    case Fit::Cover:
      // A square sprite over a 200 by 100 area has zooms in the ratio 2 to 1, which gives (1,
      // 0.5): its full width and the middle half of its height.
      return list.AddQuad(sprite, area, shade, Rect::FromCenter(Vec2(0.5f), zoom / std::max(zoom.x, zoom.y)));
    case Fit::Tile:
      return list.AddTiled(sprite, area, shade, slice_scale);
  }
}

void RawImage::Paint(DrawList& list, Color shade) {
  list.AddQuad(texture.get(), GetRect(), shade);
}

}  // namespace engine
