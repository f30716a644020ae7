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

/// A pixel on its way down the tree: its point in the space of the object's parent, and its place in the
/// batch.
struct Probe {
  Vec3 in_parent;
  int index;
};
using Probes = std::array<Probe, Canvas::kMostPixels>;

/// Brings the probes into the object's own space and keeps those within its mask, if it has one.
std::span<Probe> Enter(const SceneObject& object, const RectMask* mask, std::span<const Probe> probes,
                       Probes& inside) {
  // Most objects of a GUI are neither turned nor scaled, and for them the whole sum comes to a shift.
  const bool only_shifted = object.LocalRotation() == Quat() && object.LocalScale() == Vec3(1);
  size_t count = 0;
  for (const Probe& probe : probes) {
    const Vec3 local = only_shifted ? probe.in_parent - object.LocalPosition()
                                    : object.InverseTransformFromParent(probe.in_parent);
    if (!mask || mask->GetRect().Contains(Vec2(local))) inside[count++] = {local, probe.index};
  }
  return std::span(inside.data(), count);
}

/// Marks the object hit by the probes, given in its own space, that one of its widgets catches.
void Catch(SceneObject& object, std::span<const Probe> probes, std::span<SceneObject*> hits) {
  std::array<bool, Canvas::kMostPixels> caught{};
  ForEachRunning<Widget>(object, [&](const Widget& widget) {
    for (size_t i = 0; i < probes.size(); ++i) caught[i] |= widget.Catches(Vec2(probes[i].in_parent));
  });
  for (size_t i = 0; i < probes.size(); ++i) {
    if (caught[i]) hits[probes[i].index] = &object;
  }
}

/// Writes to `hits`, at each probe's index, the frontmost object of the tree that catches it; the others are
/// left alone. Objects with a canvas of their own are left to it, except the root.
void HitInTree(SceneObject& object, std::span<const Probe> probes, std::span<SceneObject*> hits,
               bool is_root) {
  const GuiParts parts(object);
  const Vec2 scale = object.LocalScale();
  // A leaf that catches nothing can be left out before any arithmetic.
  if ((parts.own_canvas && !is_root) || (parts.group && !parts.group->blocks_raycasts) ||
      scale.x * scale.y == 0 || (!parts.catchers && object.ChildCount() == 0)) {
    return;
  }

  Probes inside;
  std::span<Probe> open = Enter(object, parts.mask, probes, inside);
  const auto is_hit = [&](const Probe& probe) { return hits[probe.index] != nullptr; };
  for (int i = object.ChildCount(); i-- > 0 && !open.empty();) {
    SceneObject& child = object.Child(i);
    if (!child.IsActiveInHierarchy()) continue;
    HitInTree(child, open, hits, false);
    open = open.first(open.size() - std::ranges::remove_if(open, is_hit).size());
  }
  if (parts.catchers) Catch(object, open, hits);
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
  SceneObject* hit = nullptr;
  HitAt(std::span(&pixel, 1), std::span(&hit, 1));
  return hit;
}

void Canvas::HitAt(std::span<const Vec2> pixels, std::span<SceneObject*> hits) const {
  std::ranges::fill(hits, nullptr);
  if (camera && !camera->IsActiveAndEnabled()) return;
  Probes probes;
  const Handle<SceneObject> parent = Owner().Parent();
  for (size_t i = 0; i < pixels.size(); ++i) {
    const Vec3 world = ScreenToWorld(pixels[i]);
    probes.at(i) = {parent ? parent->InverseTransformPoint(world) : world, static_cast<int>(i)};
  }
  HitInTree(Owner(), std::span(probes.data(), pixels.size()), hits, true);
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
