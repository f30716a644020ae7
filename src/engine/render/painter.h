#pragma once

#include <chrono>

#include "engine/math/rect.h"
#include "engine/render/gpu.h"
#include "engine/time/thread_clock.h"

namespace engine {

class SceneObject;

/// Draws the scenes as they stand. Make one after the window, and let it go before the window does; it may
/// outlast `ResetAppWide`. Stepping the engine draws nothing, so the caller chooses which frames are seen.
class Painter {
 public:
  ~Painter();

  /// Draws the cameras that have targets, and then the other cameras and the overlays into the window.
  void DrawFrame();
  /// Only brings the cameras' targets up to date.
  void DrawTargets();
  /// The same picture as `DrawFrame` gives, at the screen's size.
  Bitmap Screenshot();
  /// An area of the world, whatever the cameras see: all layers and no overlays.
  Bitmap Photograph(Rect area, float pixels_per_unit, Color background);

  /// How many draw calls the last frame or picture took.
  int DrawCalls() const { return draw_calls_; }
  /// The processor time that the last frame took to be put in order, ahead of any graphics call.
  ThreadClock::duration ComposingTime() const { return composing_time_; }
  /// Waits until all that was asked for has been drawn.
  void Finish() { gpu_.Finish(); }

 private:
  void PrepareAtlas(float pixels_per_unit);
  void DrawScreen(const Texture* stand_in);
  /// Draws the cameras whose target is `target`, with the overlays if that is the screen, into `surface`.
  void DrawCameras(const Texture* target, const Texture* surface);

  Gpu gpu_;
  int draw_calls_ = 0;
  ThreadClock::duration composing_time_{};
};

/// The rectangle of the world around all that the running renderers of `object` and its descendants draw.
std::optional<Rect> DrawnBounds(const SceneObject& object);

}  // namespace engine
