#pragma once

#include <span>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

/// An orthographic view along +z, centred on its object. It sees every depth. Screen points are pixels from
/// the lower left corner, viewport points run from (0, 0) to (1, 1) across the camera's own picture, and the
/// z of both is the distance from the camera.
class Camera : public Component {
 public:
  DECLARE_TYPE(Camera, Component);
  static constexpr bool kWakesFirst = true;

  float orthographic_size = 5;  ///< Half the height of the view, in world units.
  Rect viewport{0, 0, 1, 1};    ///< Its part of the window or the target, as fractions.
  LayerMask layers = LayerMask::All();
  int order = 0;                    ///< A higher order is drawn over a lower one.
  std::optional<Color> background;  ///< Without one, the cameras under it show through.
  SpritePtr target;                 ///< One of content/targets, to draw into in place of the window.

  /// The running camera that is tagged "MainCamera", if there is one.
  static Handle<Camera> Main();
  /// The running cameras in the order in which they are drawn. Valid until the next call or activation.
  static std::span<Camera* const> All();

  /// The viewport in whole pixels.
  Rect PixelRect() const;
  /// Width over height.
  float Aspect() const;
  /// The part of the world that it sees.
  Rect WorldRect() const;
  Mat4 WorldToScreenMatrix() const;

  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const { return ViewportToWorld(ScreenToViewport(screen)); }
  Vec3 ScreenToViewport(Vec3 screen) const;

  void OnLoaded() override;
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  Vec2 ViewSize() const { return 2 * orthographic_size * Vec2(Aspect(), 1); }
  Mat4 ViewToWorld() const;
  Mat4 WorldToViewportMatrix() const;
};

}  // namespace engine
