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

/// What a component is to the drawing and hit test of a canvas, as bits: it depends only on the component's
/// class, so one look-up by class stands for all the casts.
enum GuiPart : uint8_t { kOwnCanvas = 1, kGroup = 2, kMask = 4, kCatcher = 8, kGraphic = 16 };

uint8_t PartsOf(Component& component) {
  // Everything runs on the main thread.
  static detail::CastOffsets parts;
  return static_cast<uint8_t>(parts.Of(typeid(component), [&component]() -> std::ptrdiff_t {
    return (dynamic_cast<Canvas*>(&component) ? kOwnCanvas : 0) |
           (dynamic_cast<CanvasGroup*>(&component) ? kGroup : 0) |
           (dynamic_cast<RectMask*>(&component) ? kMask : 0) |
           (dynamic_cast<Widget*>(&component) ? kCatcher : 0) |
           (dynamic_cast<Graphic*>(&component) ? kGraphic : 0);
  }));
}

/// The running components of one object that steer its drawing and hit test, found in a single pass.
struct GuiParts {
  explicit GuiParts(const SceneObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
      Component& component = object.ComponentAt(i);
      const uint8_t parts = component.IsActiveAndEnabled() ? PartsOf(component) : 0;
      own_canvas |= (parts & kOwnCanvas) != 0;
      if (parts & kGroup && !group) group = QuickCast<CanvasGroup>(&component);
      if (parts & kMask && !mask) mask = QuickCast<RectMask>(&component);
      catchers |= (parts & kCatcher) != 0;
      graphics |= (parts & kGraphic) != 0;
    }
  }

  bool own_canvas = false, catchers = false, graphics = false;
  const CanvasGroup* group = nullptr;
  const RectMask* mask = nullptr;
};

/// `in_parent` is the point in the space of the object's parent. Objects with a canvas of their own are left
/// to it, except the root.
SceneObject* HitInTree(SceneObject& object, Vec3 in_parent, bool is_root) {
  const GuiParts parts(object);
  const Vec2 scale = object.LocalScale();
  if ((parts.own_canvas && !is_root) || (parts.group && !parts.group->blocks_raycasts) ||
      scale.x * scale.y == 0) {
    return nullptr;
  }

  const Vec3 local = object.InverseTransformFromParent(in_parent);
  if (parts.mask && !parts.mask->GetRect().Contains(Vec2(local))) return nullptr;
  for (int i = object.ChildCount(); i-- > 0;) {
    SceneObject& child = object.Child(i);
    if (!child.IsActiveInHierarchy()) continue;
    if (SceneObject* hit = HitInTree(child, local, false)) return hit;
  }
  bool caught = false;
  if (parts.catchers)
    ForEachRunning<Widget>(object, [&](const Widget& widget) { caught |= widget.Catches(Vec2(local)); });
  return caught ? &object : nullptr;
}

/// Objects with a canvas of their own are left to it, except the root.
void DrawTree(DrawList& list, const SceneObject& object, float opacity, bool is_root) {
  const GuiParts parts(object);
  if (parts.own_canvas && !is_root) return;
  if (parts.group) opacity *= Clamp01(parts.group->alpha);
  if (opacity <= 0) return;
  if (parts.graphics) ForEachRunning<Graphic>(object, [&](Graphic& graphic) { graphic.Draw(list, opacity); });

  if (parts.mask) {
    list.SetTransform(object.LocalToWorld());
    list.PushClip(parts.mask->GetRect());
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).IsActiveInHierarchy()) DrawTree(list, object.Child(i), opacity, false);
  }
  if (parts.mask) list.PopClip();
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
  if (!rect_) rect_ = Owner().GetOrAddComponent<RectTransform>();
  RectTransform& rect = *rect_;
  for (const Axis axis : {kHorizontal, kVertical}) {
    // A rectangle follows its parent's by itself, so one of the right size is fitted already.
    const float size = pixels.Size()[axis] / pixels_per_unit;
    if (rect.Size()[axis] != size) rect.SetSize(axis, size);
  }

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
  return HitInTree(Owner(), Owner().Parent() ? Owner().Parent()->InverseTransformPoint(world) : world, true);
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
  if (camera) DrawTree(list, Owner(), 1, true);
}

void Canvas::DrawOverlay(DrawList& list) {
  if (!camera && IsActiveAndEnabled()) DrawTree(list, Owner(), 1, true);
}

}  // namespace engine
