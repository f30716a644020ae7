/*
 * Turns objects and world points into screen pixels, and checks that a touch at such a pixel would
 * land on the object meant. For a world object, `AimAt` tries points of its colliders from the
 * middle outwards and takes the first that nothing covers; a GUI object is left to the event
 * system. A failed `Aim` has no pixel but says what stood in the way. Nothing is kept between
 * calls, so a pixel is good only until the camera or the scene moves.
 */
#include "tools/playtest/aiming.h"

#include <ranges>

#include "engine/gui/canvas.h"
#include "engine/gui/event_system.h"
#include "engine/gui/rect_transform.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"

namespace playtest {
namespace {

/// A collider is tried at this many points each way from its middle.
constexpr int kProbeRings = 10;

/// The frontmost camera on the screen that sees this point of `object`, or else the main one.
Camera& CameraFor(const SceneObject& object, Vec2 point) {
  // Walked from the back of the list, so that the last camera that fits wins. Cameras that draw
  // into a target are passed over, as their picture is not directly on the screen.
  const auto cameras = Camera::All();
  for (Camera* camera : cameras | std::views::reverse) {
    if (!camera->target && camera->layers.Contains(object.Layer()) && camera->WorldRect().Contains(point))
      return *camera;
  }
  return MainCamera();
}

/// Points of the object's active colliders, the middlemost first.
std::vector<Vec2> Probes(const SceneObject& object) {
  std::vector<Vec2> grid;
  for (int row = -kProbeRings; row <= kProbeRings; ++row) {
    for (int column = -kProbeRings; column <= kProbeRings; ++column) {
      // Steps run from -10 / 10.5 to 10 / 10.5, about 0.95 of the half size, so the outermost of
      // the 21 by 21 points stay just inside the box's edge.
      grid.push_back(Vec2(column, row) / (kProbeRings + 0.5f));
    }
  }
  // Stable, so that points equally far from the middle keep their order and the same one is tried
  // first in every run.
  std::ranges::stable_sort(grid, {}, [](Vec2 point) { return glm::length(point); });

  std::vector<Vec2> probes;
  for (const Handle<Collider>& collider : object.GetComponents<Collider>()) {
    const Shape shape = collider->WorldShape();
    if (!collider->IsActiveAndEnabled() || !shape.IsValid()) continue;
    const Rect box = shape.Box();
    for (const Vec2& step : grid) {
      // The box is larger than a round or slanted shape: the corner step of (0.95, 0.95) lies
      // outside a circle, and is dropped here.
      if (const Vec2 point = box.Center() + step * box.Size() / 2.f; shape.Contains(point))
        probes.push_back(point);
    }
  }
  return probes;
}

Aim AimAtPoint(const SceneObject& object, Vec2 point) {
  const Camera& camera = CameraFor(object, point);
  const Vec2 pixel = camera.WorldToScreen(WithZ(point, 0));
  if (!IsOnScreen(pixel)) return {.obstacle = "it is off the screen"};
  Handle<SceneObject> hit = EventSystem::HitAt(pixel);
  // The GUI is asked first, and the world's colliders only where no GUI object takes the touch.
  if (!hit) hit = Physics::Pick(camera.ScreenToWorld(WithZ(pixel, 0))).Owner();
  if (hit == &object) return {pixel};
  return {.obstacle = hit ? hit->Path() + " is in the way" : "its layer cannot be picked"};
}

Aim AimAtGui(const SceneObject& object) {
  if (const auto pixel = EventSystem::FindPressPoint(object)) return {pixel};
  // Reached only when no press point was found: the hit at the rectangle's middle serves to
  // explain why.
  const Handle<SceneObject> hit = EventSystem::HitAt(PixelOf(object));
  return {.obstacle = hit ? "a touch there lands on " + hit->Path() : "it catches no touches"};
}

}  // namespace

Camera& MainCamera() {
  if (const Handle<Camera> camera = Camera::Main()) return *camera;
  throw Failure("there is no main camera");
}

bool IsOnScreen(Vec2 pixel) {
  return Rect::FromCorners({}, Screen::Size()).Contains(pixel);
}

bool IsGui(const SceneObject& object) {
  return object.GetComponent<RectTransform>() && object.GetComponentInParent<Canvas>(Inactive::Include);
}

Vec2 PixelOf(const SceneObject& object, Vec2 offset) {
  if (IsGui(object)) {
    // The offset is added before the transform, so it is in the rectangle's own units and scales
    // and turns with it.
    const Vec2 local = object.GetComponent<RectTransform>()->GetRect().Center() + offset;
    return object.GetComponentInParent<Canvas>(Inactive::Include)
        ->WorldToScreen(object.TransformPoint(WithZ(local, 0)));
  }
  const Vec2 point = Vec2(object.Position()) + offset;
  return CameraFor(object, point).WorldToScreen(WithZ(point, 0));
}

Aim AimAt(const SceneObject& object) {
  if (!object.IsActiveInHierarchy()) return {.obstacle = "it is inactive"};
  if (IsGui(object)) return AimAtGui(object);
  const std::vector<Vec2> probes = Probes(object);
  if (probes.empty()) return {.obstacle = "it has no enabled collider"};
  for (const Vec2& point : probes) {
    if (Aim aim = AimAtPoint(object, point); aim.pixel) return aim;
  }
  // Every point failed: the middlemost is tried again for its obstacle, which tells more than that
  // of a point at the edge.
  return AimAtPoint(object, probes.front());
}

Aim AimAt(const SceneObject& object, Vec2 point) {
  if (!object.IsActiveInHierarchy()) return {.obstacle = "it is inactive"};
  // The point is taken as given: it is not checked against the object's colliders first, and only
  // the pick decides.
  return AimAtPoint(object, point);
}

}  // namespace playtest
