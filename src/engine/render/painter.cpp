/*
 * Composes what cameras and overlays show into one app-wide draw list, and has it drawn whole or
 * in parts. For a screen picture the atlas is prepared first, then the cameras' targets are drawn,
 * then the screen. Each Compose clears the shared list, so a list has to be compared and drawn
 * before the next one is composed. ShowFrame lets the damage tracker compare the list with earlier
 * frames, and then draws into the window, into a kept image, or not at all.
 */
#include "engine/render/painter.h"

#include <malloc.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/atlas.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/text/glyph_cache.h"

namespace engine {
namespace {

/// The art is drawn for a window that shows this many world units from top to bottom.
constexpr float kViewHeight = 10;
/// Depths are sorted in steps of this, so that rounding errors do not make equal ones flicker.
constexpr float kDepthStep = 1e-4f;
/// Frames that change only parts of the screen, in a row, before they are drawn in parts into the image that
/// stands in for a window that keeps nothing.
constexpr int kFramesToRest = 3;

/// Puts one picture's shapes in order. It keeps its memory from frame to frame.
class Composer {
 public:
  DrawList list{AppWide<Atlas>()};

  void AddWorld(Rect area, LayerMask layers) {
    found_.clear();
    Renderer::FindIn(area, layers, found_);
    seen_.clear();
    for (Renderer* renderer : found_) {
      // Ranks compare the queue first, then the depth, then the serial as a tie-break that keeps
      // the order steady. The depth is negated so that the farther is drawn first: depths 2 and 1
      // become -20000 and -10000.
      seen_.push_back(
          {{renderer->Queue(), RoundToInt(-renderer->Depth() / kDepthStep), renderer->Id().serial},
           renderer});
    }
    std::ranges::sort(seen_, {}, &Seen::rank);
    for (const Seen& seen : seen_) {
      list.SetTransform(seen.renderer->Owner().LocalToWorld());
      Guarded([&] { seen.renderer->Draw(list); });
    }
  }

  void AddCamera(const Camera& camera, bool with_background) {
    const Rect pixels = camera.PixelRect();
    if (pixels.width <= 0 || pixels.height <= 0) return;
    // With the identity as view, the background quad can be given in pixels. The camera's own view
    // must be set after it, for the world's shapes.
    list.SetView(Mat4(1), pixels);
    if (camera.background && with_background) list.AddQuad(nullptr, pixels, *camera.background);
    list.SetView(camera.WorldToScreenMatrix(), pixels);
    AddWorld(camera.WorldRect(), camera.layers);
  }

  void AddOverlays() {
    overlays_.clear();
    for (Overlay* overlay : Overlay::All()) {
      // The upper bound lies behind equal orders, so overlays that arrive oldest first stay so
      // among equals: orders 0, 1, 0 become 0, 0, 1 with the younger 0 second.
      const auto place =
          std::ranges::upper_bound(overlays_, overlay->OverlayOrder(), {}, &Overlay::OverlayOrder);
      overlays_.insert(place, overlay);
    }
    for (Overlay* overlay : overlays_) {
      list.SetView(Mat4(1), Rect::FromCorners({}, Screen::Size()));
      Guarded([&] { overlay->DrawOverlay(list); });
    }
  }

 private:
  struct Seen {
    std::tuple<int, int, uint32_t> rank;
    Renderer* renderer;
  };

  std::vector<Renderer*> found_;
  std::vector<Seen> seen_;
  std::vector<Overlay*> overlays_;
};

const Texture* TargetOf(const Camera* camera) {
  return camera->target ? camera->target->texture.get() : nullptr;
}

}  // namespace

Painter::~Painter() {
  // Members are destroyed after this body, so gpu_ still exists while the atlas unloads. The atlas
  // itself may be gone already.
  if (auto* atlas = ExistingAppWide<Atlas>()) atlas->Unload();
}

void Painter::DrawFrame() {
  // This frame is not compared with earlier ones and bypasses the kept image, so what was known of
  // both is dropped. Otherwise the next ShowFrame could repair a picture that is no longer there.
  damage_.Forget();
  kept_age_ = 0;
  shown_from_kept_ = false;
  DrawScreen(nullptr);
}

Bitmap Painter::Screenshot() {
  const Texture picture(Screen::Size());
  DrawScreen(&picture);
  return picture.Read();
}

std::pair<Bitmap, Bitmap> Painter::ShownAndWhole() {
  const Vec2i size = Screen::Size();
  const WindowImage* surface = shown_from_kept_ ? kept_.get() : nullptr;
  // Read before the drawing below, which goes over the same surface. A null surface stands for the
  // window.
  Bitmap shown = gpu_.Read(surface, size);
  const Color background = Compose(nullptr);
  const DrawList& list = AppWide<Composer>().list;
  surface ? gpu_.Draw(list, Repair::Everything(), *surface, background)
          : gpu_.Draw(list, Repair::Everything(), nullptr, size, background);
  return {std::move(shown), gpu_.Read(surface, size)};
}

// With the pages on the graphics side, each sprite goes there as it is read instead of waiting in memory. The
// glyphs' page is tended here too, before anything is drawn.
void Painter::PrepareAtlas(float pixels_per_unit) {
  Atlas& atlas = AppWide<Atlas>();
  atlas.FitTo(pixels_per_unit);
  atlas.Tend();
  atlas.LocateWhite().texture->Upload(gpu_);
  gpu_.Tend();
  AppWide<GlyphCache>().Tidy();
}

void Painter::DrawScreen(const Texture* stand_in) {
  // A screen 1080 pixels high gives 108 pixels per unit.
  PrepareAtlas(static_cast<float>(Screen::Height()) / kViewHeight);
  DrawTargets();
  DrawCameras(nullptr, stand_in);
}

void Painter::ShowFrame(Window& window) {
  PrepareAtlas(static_cast<float>(Screen::Height()) / kViewHeight);
  DrawTargets();
  const auto start = ThreadClock::now();
  const Color background = Compose(nullptr);
  damage_.keys_backdrop = keeps_backdrop && draws_only_changes && gpu_.KeepsBackdrop();
  damage_.Compare(AppWide<Composer>().list, Screen::Size(), background, ScreenViews());
  // What the buffers give back lies among what is in use, and would otherwise stay resident.
  if (damage_.GivesBackSpareRoom()) {
    AppWide<Composer>().list.GiveBackSpareRoom();
    malloc_trim(0);
  }
  composing_time_ += ThreadClock::now() - start;
  // Repaint fills these in only when it draws and counts_pixels is set, so a skipped frame reads
  // as zero.
  layers_drawn_ = share_redrawn_ = 0;
  if (!draws_only_changes) {
    kept_age_ = 0;
    shown_from_kept_ = false;
    Repaint(Repair::Everything(), background, nullptr);
    return window.Present();
  }
  if (keeps_own_image || !window.KnowsBackBufferAge()) return ShowKeptImage(window, background);
  kept_.reset();
  shown_from_kept_ = false;
  // The repair reaches back to the frame that the back buffer holds: at age 2 it covers the
  // changes of the last two frames.
  const Repair& repair = damage_.Since(window.BackBufferAge());
  // An unchanged frame is still presented if the window does not show the last picture.
  if (repair.IsNothing() && window.ShowsLastPicture()) return;
  Repaint(WithBackdrop(repair), background, nullptr);
  regions_shown_.clear();
  for (const Repair::Region& region : repair.Regions()) regions_shown_.push_back(region.pixels);
  window.Present(regions_shown_);
}

// What changes most of the screen goes straight into the window, as it would without the image, which then
// catches up once the screen has come to rest: catching up costs a whole picture and a copy.
void Painter::ShowKeptImage(Window& window, Color background) {
  const Repair& latest = damage_.Since(1);
  if (latest.IsNothing() && window.ShowsLastPicture()) return;
  frames_at_rest_ = latest.IsEverything() ? 0 : frames_at_rest_ + 1;
  // While the image is out of date, it waits for the third partial frame in a row: the counter
  // goes 1, 2, 3, and the first two are still drawn whole into the window. Once the image is up to
  // date, partial frames go into it at once.
  if (latest.IsEverything() || (kept_age_ == 0 && frames_at_rest_ < kFramesToRest)) {
    kept_age_ = 0;
    shown_from_kept_ = false;
    Repaint(Repair::Everything(), background, nullptr);
    return window.Present();
  }
  if (!kept_ || kept_->Size() != Screen::Size()) {
    kept_ = gpu_.CreateWindowImage(Screen::Size());
    // A new image holds no frame yet, so the latest changes alone would not complete it.
    kept_age_ = 0;
  }
  // At age 1 the image holds the previous frame, and the latest changes are enough to bring it up
  // to date.
  Repaint(kept_age_ == 1 ? WithBackdrop(latest) : damage_.Since(0), background, kept_.get());
  kept_age_ = 1;
  shown_from_kept_ = true;
  gpu_.ShowOnWindow(*kept_);
  window.Present();
}

const Repair& Painter::WithBackdrop(const Repair& repair) {
  // This alters the repair that damage_ gave last, so the argument must come from the latest call
  // of Since.
  damage_.CopyFromBackdrop(backdrop_);
  if (backdrop_.LetsGo()) gpu_.LetBackdropGo();
  return repair;
}

// A screen that changes whole for a while, as in a ride, lets the backdrop go.
void Painter::Repaint(const Repair& repair, Color background, const WindowImage* surface) {
  if (repair.IsEverything() && backdrop_.NoteWholePicture()) gpu_.LetBackdropGo();
  if (repair.IsNothing()) return;
  const DrawList& list = AppWide<Composer>().list;
  const Vec2i size = Screen::Size();
  surface ? gpu_.Draw(list, repair, *surface, background)
          : gpu_.Draw(list, repair, nullptr, size, background);
  draw_calls_ += static_cast<int>(repair.IsEverything() ? list.Batches().size() : repair.Pieces().size());
  if (!counts_pixels) return;
  const double screen = double(size.x) * size.y;
  layers_drawn_ = Damage::PixelsDrawn(list, repair, size) / screen;
  share_redrawn_ = repair.IsEverything() ? 1 : 0;
  for (const Repair::Region& region : repair.Regions()) {
    share_redrawn_ += region.pixels.width * region.pixels.height / screen;
  }
}

void Painter::DrawTargets() {
  // The counts start afresh here, and what is drawn for the screen or a photograph afterwards adds
  // to them. DrawTargets therefore has to run before those.
  draw_calls_ = 0;
  composing_time_ = {};
  const auto cameras = Camera::All();
  ++targets_round_;
  for (Camera* const& camera : cameras) {
    const Texture* target = TargetOf(camera);
    // Cameras may share a target. Only the first of them starts the drawing, because DrawCameras
    // composes all cameras of that target together.
    if (target && *std::ranges::find(cameras, target, TargetOf) == camera) DrawCameras(target, target);
  }
  // Entries not touched in this round belong to targets that no camera draws into any more. They
  // are keyed by address, which another texture may take later.
  std::erase_if(target_prints_, [&](const TargetPrint& print) { return print.round != targets_round_; });
}

void Painter::DrawCameras(const Texture* target, const Texture* surface) {
  const auto start = ThreadClock::now();
  const Color background = Compose(target);
  if (target) NoteChange(*target, background);
  composing_time_ += ThreadClock::now() - start;
  const DrawList& list = AppWide<Composer>().list;
  gpu_.Draw(list, surface, surface ? surface->Size() : Screen::Size(), background);
  draw_calls_ += static_cast<int>(list.Batches().size());
}

Color Painter::Compose(const Texture* target) {
  Composer& composer = AppWide<Composer>();
  composer.list.Clear();
  // Without a background to clear to, a target starts transparent and the screen black.
  Color background = target ? Color::Clear() : Color::Black();
  for (const Camera* camera : Camera::All()) {
    if (TargetOf(camera) != target) continue;
    // Clearing is far cheaper than drawing a background.
    const bool clears =
        camera->background && camera->viewport == DrawList::kWhole && composer.list.Batches().empty();
    // The clear comes before everything in the list, so the background of a later camera would end
    // up beneath earlier shapes. A smaller viewport would have the colour spill outside it. In
    // both cases AddCamera draws a quad instead.
    if (clears) background = *camera->background;
    composer.AddCamera(*camera, !clears);
  }
  if (!target) composer.AddOverlays();
  return background;
}

std::span<const Mat4> Painter::ScreenViews() {
  views_.clear();
  for (const Camera* camera : Camera::All()) {
    if (!TargetOf(camera)) views_.push_back(camera->WorldToScreenMatrix());
  }
  return views_;
}

void Painter::NoteChange(const Texture& target, Color background) {
  const uint64_t print = Damage::Fingerprint(AppWide<Composer>().list, background);
  auto known = std::ranges::find(target_prints_, &target, &TargetPrint::target);
  if (known == target_prints_.end()) {
    // The stored print differs from the new one on purpose, even where the addition wraps round,
    // so a target's first picture counts as a change.
    target_prints_.push_back({&target, print + 1, 0});
    known = target_prints_.end() - 1;
  }
  known->round = targets_round_;
  if (std::exchange(known->print, print) != print) target.MarkChanged();
}

Bitmap Painter::Photograph(Rect area, float pixels_per_unit, Color background) {
  PrepareAtlas(pixels_per_unit);
  DrawTargets();
  // Sizes round to whole pixels but never below one: 2.5 by 0.001 units at 100 pixels per unit
  // give 250 by 1.
  const Texture picture(Vec2i(glm::max(glm::round(area.Size() * pixels_per_unit), 1.f)));
  Composer& composer = AppWide<Composer>();
  composer.list.Clear();
  const Mat4 zoom = glm::scale(Mat4(1), Vec3(pixels_per_unit, pixels_per_unit, 1));
  // The shift applies to a point before the zoom. With the area's corner at (3, 2) and 100 pixels
  // per unit, the point (3.5, 2) lands on pixel (50, 0).
  composer.list.SetView(glm::translate(zoom, WithZ(-area.Min(), 0)), Rect::FromCorners({}, picture.Size()));
  composer.AddWorld(area, LayerMask::All());
  gpu_.Draw(composer.list, &picture, picture.Size(), background);
  draw_calls_ += static_cast<int>(composer.list.Batches().size());
  return picture.Read();
}

std::optional<Rect> DrawnBounds(const SceneObject& object) {
  std::optional<Rect> all;
  for (const Handle<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
    const std::optional<Rect> bounds = renderer->WorldBounds();
    // If no running renderer has bounds with a positive width, the result stays empty.
    if (renderer->IsActiveAndEnabled() && bounds && bounds->width > 0) Enclose(all, *bounds);
  }
  return all;
}

}  // namespace engine
