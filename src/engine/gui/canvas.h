#pragma once

#include "engine/gui/widget.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"

namespace engine {

/// The root of a GUI. It keeps its object's rectangle fitted to the screen, wherever the object stands, and
/// draws the graphics within it: children over parents, later siblings over earlier ones. A canvas within it
/// is a root of its own.
class Canvas final : public Renderer, public Overlay {
 public:
  DECLARE_TYPE(Canvas, Renderer);

  /// What every screen has room for, in GUI units. A window wider than 4:3 adds width; a narrower one adds
  /// height.
  static constexpr float kLeastHeight = 1240;
  static constexpr float kLeastWidth = kLeastHeight * 4 / 3;
  /// How many pixels one hit test takes at most.
  static constexpr size_t kMostPixels = 16;

  /// The size of a GUI unit in the window.
  static float PixelsPerUnit();
  /// In no order.
  static std::span<Canvas* const> Running();

  Vec3 ScreenToWorld(Vec2 pixel) const;
  Vec2 WorldToScreen(Vec3 world) const;
  /// The frontmost object of this canvas that catches a pointer at this pixel.
  Handle<SceneObject> HitAt(Vec2 pixel) const;
  /// The same for up to `kMostPixels` pixels at once, in one walk through the tree: `hits[i]` is for
  /// `pixels[i]`, and null where nothing catches it.
  void HitAt(std::span<const Vec2> pixels, std::span<SceneObject*> hits) const;
  bool IsBehind(const Canvas& other) const;

  void Draw(DrawList& list) override;
  void DrawOverlay(DrawList& list) override;
  int OverlayOrder() const override { return order; }

  void OnLoaded() override { Fit(); }
  void OnActivated() override;
  void OnDeactivated() override;

  /// With one, the canvas stands in front of it, sorted among the sprites. Without, it lies over all cameras'
  /// pictures, and its world space is the window's pixels.
  Handle<Camera> camera;
  float distance = 10;  ///< From the camera.
  int order = 0;        ///< Among canvases with no camera; a higher one is in front.

 private:
  struct Roster;

  void Fit();

  Handle<RectTransform> rect_;  ///< Found once rather than at every fitting.
};

}  // namespace engine
