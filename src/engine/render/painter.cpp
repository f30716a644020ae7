#include "engine/render/painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/atlas.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// The art is drawn for a window that shows this many world units from top to bottom.
constexpr float kViewHeight = 10;
/// Depths are sorted in steps of this, so that rounding errors do not make equal ones flicker.
constexpr float kDepthStep = 1e-4f;

/// Puts one picture's shapes in order. It keeps its memory from frame to frame.
class Composer {
 public:
  DrawList list{AppWide<Atlas>()};

  void AddWorld(Rect area, LayerMask layers) {
    found_.clear();
    Renderer::FindIn(area, layers, found_);
    seen_.clear();
    for (Renderer* renderer : found_) {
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
    list.SetView(Mat4(1), pixels);
    if (camera.background && with_background) list.AddQuad(nullptr, pixels, *camera.background);
    list.SetView(camera.WorldToScreenMatrix(), pixels);
    AddWorld(camera.WorldRect(), camera.layers);
  }

  void AddOverlays() {
    overlays_.clear();
    for (Overlay* overlay : Overlay::All()) {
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
  if (auto* atlas = ExistingAppWide<Atlas>()) atlas->Unload();
}

void Painter::DrawFrame() {
  DrawScreen(nullptr);
}

Bitmap Painter::Screenshot() {
  const Texture picture(Screen::Size());
  DrawScreen(&picture);
  return picture.Read();
}

// With the pages on the graphics side, each sprite goes there as it is read instead of waiting in memory.
void Painter::PrepareAtlas(float pixels_per_unit) {
  Atlas& atlas = AppWide<Atlas>();
  atlas.FitTo(pixels_per_unit);
  atlas.Tend();
  atlas.Locate(atlas.White()).texture->Upload(gpu_);
}

void Painter::DrawScreen(const Texture* stand_in) {
  PrepareAtlas(static_cast<float>(Screen::Height()) / kViewHeight);
  DrawTargets();
  DrawCameras(nullptr, stand_in);
}

void Painter::DrawTargets() {
  draw_calls_ = 0;
  composing_time_ = {};
  const auto cameras = Camera::All();
  for (Camera* const& camera : cameras) {
    const Texture* target = TargetOf(camera);
    if (target && *std::ranges::find(cameras, target, TargetOf) == camera) DrawCameras(target, target);
  }
}

void Painter::DrawCameras(const Texture* target, const Texture* surface) {
  const auto start = ThreadClock::now();
  Composer& composer = AppWide<Composer>();
  composer.list.Clear();
  Color background = target ? Color::Clear() : Color::Black();
  for (const Camera* camera : Camera::All()) {
    if (TargetOf(camera) != target) continue;
    // Clearing is far cheaper than drawing a background.
    const bool clears =
        camera->background && camera->viewport == DrawList::kWhole && composer.list.Batches().empty();
    if (clears) background = *camera->background;
    composer.AddCamera(*camera, !clears);
  }
  if (!target) composer.AddOverlays();
  composing_time_ += ThreadClock::now() - start;
  gpu_.Draw(composer.list, surface, surface ? surface->Size() : Screen::Size(), background);
  draw_calls_ += static_cast<int>(composer.list.Batches().size());
}

Bitmap Painter::Photograph(Rect area, float pixels_per_unit, Color background) {
  PrepareAtlas(pixels_per_unit);
  DrawTargets();
  const Texture picture(Vec2i(glm::max(glm::round(area.Size() * pixels_per_unit), 1.f)));
  Composer& composer = AppWide<Composer>();
  composer.list.Clear();
  const Mat4 zoom = glm::scale(Mat4(1), Vec3(pixels_per_unit, pixels_per_unit, 1));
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
    if (renderer->IsActiveAndEnabled() && bounds && bounds->width > 0) Enclose(all, *bounds);
  }
  return all;
}

}  // namespace engine
