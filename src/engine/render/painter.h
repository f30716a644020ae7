#pragma once

#include <chrono>
#include <memory>

#include "engine/math/rect.h"
#include "engine/render/damage.h"
#include "engine/render/gpu.h"
#include "engine/render/texture.h"
#include "engine/time/thread_clock.h"

namespace engine {

class SceneObject;
class Window;

/// Draws the scenes as they stand. Make one after the window, and let it go before the window does; it may
/// outlast `ResetAppWide`. Stepping the engine draws nothing, so the caller chooses which frames are seen.
class Painter {
 public:
  ~Painter();

  /// Draws the cameras that have targets, and then the other cameras and the overlays into the window, all of
  /// it.
  void DrawFrame();
  /// Like `DrawFrame`, but draws only the parts of the screen that changed since the last frame shown, and
  /// presents the window only if anything did. Where the window's back buffer does not keep the last frame,
  /// the painter keeps it in an image of its own.
  void ShowFrame(Window& window);
  /// Only brings the cameras' targets up to date.
  void DrawTargets();
  /// The same picture as `DrawFrame` gives, at the screen's size.
  Bitmap Screenshot();
  /// For tests of `ShowFrame`: the frame last shown as the window holds it, and the same frame drawn whole
  /// afresh where it was drawn, in the window or in the painter's own image, which is left holding that.
  /// Pictures drawn in the window and in an image may differ in the last level.
  std::pair<Bitmap, Bitmap> ShownAndWhole();
  /// An area of the world, whatever the cameras see: all layers and no overlays.
  Bitmap Photograph(Rect area, float pixels_per_unit, Color background);

  /// How many draw calls the last frame or picture took.
  int DrawCalls() const { return draw_calls_; }
  /// How many pixels the last frame shown touched, as full screens, clears included. Counted only while
  /// `counts_pixels` is set.
  double LayersDrawn() const { return layers_drawn_; }
  /// How much of the screen the last frame shown drew again, as a share of it. Counted with `LayersDrawn`.
  double ShareRedrawn() const { return share_redrawn_; }
  /// The processor time that the last frame took to be put in order, ahead of any graphics call.
  ThreadClock::duration ComposingTime() const { return composing_time_; }
  /// Waits until all that was asked for has been drawn.
  void Finish() { gpu_.Finish(); }

  /// `ShowFrame` draws only what changed; without this it draws everything, as `DrawFrame` does.
  bool draws_only_changes = true;
  /// `ShowFrame` copies what holds still under what moves from a backdrop where the driver allows, rather
  /// than draw it again.
  bool keeps_backdrop = true;
  /// For tests: `ShowFrame` keeps the last frame in an image of its own, as for a window whose back buffer
  /// keeps nothing, even where the window keeps it.
  bool keeps_own_image = false;
  /// Costs a pass over the triangles drawn, so only measurements set it.
  bool counts_pixels = false;

 private:
  void PrepareAtlas(float pixels_per_unit);
  void DrawScreen(const Texture* stand_in);
  /// Draws the cameras whose target is `target`, with the overlays if that is the screen, into `surface`.
  void DrawCameras(const Texture* target, const Texture* surface);
  /// Puts in order what the cameras whose target is `target` see, with the overlays if that is the screen.
  /// Gives the colour to clear to.
  Color Compose(const Texture* target);
  /// Draws `repair` of the composed screen into the window, or into the kept image if there is one.
  void Repaint(const Repair& repair, Color background, const WindowImage* surface);
  /// The last repair given, with what is to be copied from the backdrop.
  const Repair& WithBackdrop(const Repair& repair);
  /// Shows the frame on a window whose back buffer keeps nothing: drawn whole straight into the window while
  /// most of the screen changes, and otherwise in parts into the kept image, which is then copied onto it.
  void ShowKeptImage(Window& window, Color background);
  /// Tells a camera's target that it has changed, if its picture differs from the last one drawn there.
  void NoteChange(const Texture& target, Color background);
  /// How the cameras that draw into the window map the world to it.
  std::span<const Mat4> ScreenViews();

  Gpu gpu_;
  Damage damage_;
  Backdrop backdrop_;
  /// The last frame, where the window's back buffer cannot be trusted to hold it; valid if `kept_age_` is 1.
  std::unique_ptr<WindowImage> kept_;
  int kept_age_ = 0;
  /// Whether the window shows the kept image, rather than a frame drawn straight into it.
  bool shown_from_kept_ = false;
  /// Frames in a row that changed only parts of the screen.
  int frames_at_rest_ = 0;
  /// The last picture drawn into each camera's target.
  struct TargetPrint {
    const Texture* target;
    uint64_t print;
    uint64_t round;
  };
  std::vector<TargetPrint> target_prints_;
  uint64_t targets_round_ = 0;
  std::vector<Mat4> views_;
  std::vector<Rect> regions_shown_;
  int draw_calls_ = 0;
  double layers_drawn_ = 0, share_redrawn_ = 0;
  ThreadClock::duration composing_time_{};
};

/// The rectangle of the world around all that the running renderers of `object` and its descendants draw.
std::optional<Rect> DrawnBounds(const SceneObject& object);

}  // namespace engine
