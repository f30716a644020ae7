#pragma once

#include "engine/platform/window.h"
#include "engine/render/painter.h"
#include "tests/support/scene_test.h"

namespace tests {

/// A scene test that draws with the real renderer, in a headless window of 1000x600, with the art of
/// tests/content.
class PictureTest : public SceneTest {
 protected:
  PictureTest();

  /// Draws the screen for the probes. Given a name, it also saves build/<preset>/pictures/<name>.png.
  void Shoot(std::string_view name = {});
  /// Shoots until no page of the atlas is drawn from a texture of its own, as pages that find no room are
  /// until the atlas texture has grown, off the frame.
  void ShootUntilSettled();
  /// The colour at a screen point of the last shot.
  engine::Color AtPixel(engine::Vec2 point) const;
  /// The colour where the main camera shows a point of the world.
  engine::Color At(float x, float y) const;

  engine::Window window;
  engine::Painter painter;
  engine::Bitmap shot;
};

/// Matches a colour that an eye would take for "#RRGGBB".
MATCHER_P(LooksLike, text, std::string("looks like ") + text) {
  const engine::Color off = arg - engine::Color::Parse(text).value();
  *result_listener << arg.ToString();
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.02f;
}

}  // namespace tests
