#include "engine/gui/canvas.h"

#include "engine/engine.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/event_system.h"
#include "engine/gui/graphic.h"
#include "engine/gui/layout.h"
#include "engine/gui/rect_mask.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

float ScaleFor(Vec2 pixels) {
  return std::min(pixels.x / Canvas::kLeastWidth, pixels.y / Canvas::kLeastHeight);
}

bool SharesParentsCanvas(const SceneObject& child) {
  return child.IsActiveInHierarchy() && !FirstRunning<Canvas>(child);
}

void DrawTree(DrawList& list, const SceneObject& object, float opacity) {
  if (const auto* group = FirstRunning<CanvasGroup>(object)) opacity *= Clamp01(group->alpha);
  if (opacity <= 0) return;
  ForEachRunning<Graphic>(object, [&](Graphic& graphic) { graphic.Draw(list, opacity); });

  const auto* mask = FirstRunning<RectMask>(object);
  if (mask) {
    list.SetTransform(object.LocalToWorld());
    list.PushClip(mask->GetRect());
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (SharesParentsCanvas(object.Child(i))) DrawTree(list, object.Child(i), opacity);
  }
  if (mask) list.PopClip();
}

/// `in_parent` is the point in the space of the object's parent.
SceneObject* HitInTree(SceneObject& object, Vec3 in_parent) {
  const auto* group = FirstRunning<CanvasGroup>(object);
  const Vec2 scale = object.LocalScale();
  if ((group && !group->blocks_raycasts) || scale.x * scale.y == 0) return nullptr;

  const Vec3 local = object.InverseTransformFromParent(in_parent);
  const auto* mask = FirstRunning<RectMask>(object);
  if (mask && !mask->GetRect().Contains(Vec2(local))) return nullptr;
  for (int i = object.ChildCount(); i-- > 0;) {
    if (!SharesParentsCanvas(object.Child(i))) continue;
    if (SceneObject* hit = HitInTree(object.Child(i), local)) return hit;
  }
  bool caught = false;
  ForEachRunning<Widget>(object, [&](const Widget& widget) { caught |= widget.Catches(Vec2(local)); });
  return caught ? &object : nullptr;
}

}  // namespace

/// The running canvases. They follow the window before input is handled, and their cameras before drawing.
struct Canvas::Roster {
  Roster() {
    Engine::At(Stage::FrameStart, [this] { FitAll(); });
    Engine::At(Stage::Layout, [this] { FitAll(); });
  }

  void FitAll() const {
    for (size_t i = 0; i < canvases.size(); ++i) canvases[i]->Fit();
    Layout::Flush();
  }

  std::vector<Canvas*> canvases;
};

DEFINE_TYPE(Canvas) {
  FIELD(camera);
  FIELD(distance);
  FIELD(order);
}

float Canvas::PixelsPerUnit() {
  return ScaleFor(Screen::Size());
}

std::span<Canvas* const> Canvas::Running() {
  return AppWide<Roster>().canvases;
}

void Canvas::OnActivated() {
  Renderer::OnActivated();
  AppWide<Roster>().canvases.push_back(this);
  EventSystem::Start();
  Fit();
}

void Canvas::OnDeactivated() {
  Renderer::OnDeactivated();
  if (auto* roster = ExistingAppWide<Roster>()) std::erase(roster->canvases, this);
}

void Canvas::Fit() {
  const Rect pixels = camera ? camera->PixelRect() : Rect::FromCorners({}, Screen::Size());
  const float pixels_per_unit = ScaleFor(pixels.Size());
  if (pixels_per_unit <= 0) return;
  RectTransform& rect = *Owner().GetOrAddComponent<RectTransform>();
  rect.SetSize(kHorizontal, pixels.width / pixels_per_unit);
  rect.SetSize(kVertical, pixels.height / pixels_per_unit);

  const float scale = pixels_per_unit * (camera ? 2 * camera->orthographic_size / pixels.height : 1);
  const Vec3 inherited = Owner().Parent() ? Owner().Parent()->WorldScale() : Vec3(1);
  if (inherited.x * inherited.y * inherited.z != 0) Owner().SetLocalScale(scale / inherited);
  SetPosition(ScreenToWorld(pixels.Center()));
}

Vec3 Canvas::ScreenToWorld(Vec2 pixel) const {
  return camera ? camera->ScreenToWorld(Vec3(pixel, distance)) : Vec3(pixel, 0);
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  return camera ? camera->WorldToScreen(world) : world;
}

Handle<SceneObject> Canvas::HitAt(Vec2 pixel) const {
  if (camera && !camera->IsActiveAndEnabled()) return nullptr;
  const Vec3 world = ScreenToWorld(pixel);
  return HitInTree(Owner(), Owner().Parent() ? Owner().Parent()->InverseTransformPoint(world) : world);
}

bool Canvas::IsBehind(const Canvas& other) const {
  const auto rank = [](const Canvas& canvas) {
    const uint32_t age = canvas.Id().serial;
    return canvas.camera ? std::tuple(false, canvas.camera->order, canvas.Queue(), -canvas.Depth(), age)
                         : std::tuple(true, canvas.order, 0, 0.f, age);
  };
  return rank(*this) < rank(other);
}

void Canvas::Draw(DrawList& list) {
  if (camera) DrawTree(list, Owner(), 1);
}

void Canvas::DrawOverlay(DrawList& list) {
  if (!camera && IsActiveAndEnabled()) DrawTree(list, Owner(), 1);
}

}  // namespace engine
