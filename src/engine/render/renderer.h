#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// Base of whatever the cameras draw. Renderers are drawn by rising queue and then from far to near; of two
/// at one depth, the younger is in front. A subclass that overrides `OnActivated`, `OnDeactivated`,
/// `OnMoved`, `OnLayerChanged` or `OnFieldsChanged` calls this class's too.
class Renderer : public Component {
 public:
  DECLARE_TYPE(Renderer, Component);
  static constexpr bool kWakesFirst = true;

  MaterialPtr material;      ///< Perhaps shared with other renderers. None paints plainly.
  std::optional<int> queue;  ///< In place of the material's.

  /// Every running renderer, in no order.
  static std::span<Renderer* const> All();
  /// Appends the running renderers that `AppearsIn` a view of `area` that sees `layers`, in no order.
  static void FindIn(Rect area, LayerMask layers, std::vector<Renderer*>& found);

  /// The material, to be changed for all who share it.
  const MaterialPtr& SharedMaterial() { return material ? material : OwnMaterial(); }
  /// The material, to be changed for this renderer alone: the first call makes a copy.
  const MaterialPtr& OwnMaterial();

  int Queue() const { return queue.value_or(material ? material->queue : Material::kDefaultQueue); }
  /// The world z by which it is sorted.
  virtual float Depth() const { return Position().z; }

  /// A rectangle around all that it draws. With none it is never culled.
  virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }
  virtual std::optional<Rect> WorldBounds() const;
  /// Whether the world bounds change only when its object moves or when it calls `BoundsChanged`, so that the
  /// cameras may keep them from frame to frame. Bounds that follow anything else must not be kept.
  virtual bool KeepsBounds() const { return false; }
  /// Whether a view of `area` that sees `layers` would draw it.
  bool AppearsIn(Rect area, LayerMask layers) const;
  /// Whether a camera sees it now.
  bool IsVisible() const;

  /// Adds its shapes; the list's transform is its object's. It must not change the scene.
  virtual void Draw(DrawList& list) = 0;
  /// Appends the sprites that it draws now, so that they can be loaded before it comes into view.
  virtual void AppendSprites(std::vector<const Sprite*>& /*sprites*/) const {}

  void OnActivated() override;
  void OnDeactivated() override;
  void OnMoved() override;
  void OnLayerChanged() override;
  void OnFieldsChanged() override;

 protected:
  /// Tells the cameras that `LocalBounds` may have changed.
  void BoundsChanged();

  /// Calls `draw(tint)` for each part that the material's effect divides the local bounds into.
  template <class DrawTinted>
  void PaintWithMaterial(DrawList& list, const DrawTinted& draw) const {
    if (!material) return draw(Color());
    if (material->effect == Material::Effect::Fade) return draw(material->Tint());
    for (const auto& [pixels, tint] : SplitAtLevel(list)) {
      list.PushPixelClip(pixels);
      draw(tint);
      list.PopClip();
    }
  }

 private:
  class Roster;

  std::array<std::pair<Rect, Color>, 2> SplitAtLevel(const DrawList& list) const;

  size_t slot_ = 0;
  uint64_t waking_ = 0;  ///< Tells this activation from earlier ones; 0 while asleep.
};

}  // namespace engine
