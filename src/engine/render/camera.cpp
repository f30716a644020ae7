/*
 * Keeps the app-wide list of active cameras and carries points between world, viewport and screen.
 * A world point is first moved into the camera's view, then scaled by the view's size into the
 * viewport, and last by the pixel rectangle onto the screen. The way back undoes these steps in
 * reverse.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/bounds.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct RunningCameras {
  std::vector<Camera*> all;
};

// The scale applies first, so the shift is not scaled. Depth passes through unchanged.
Mat4 ScaleThenShift(Vec2 scale, Vec2 shift) {
  return glm::scale(glm::translate(Mat4(1), WithZ(shift, 0)), WithZ(scale, 1));
}

}  // namespace

DEFINE_TYPE(Camera) {
  FIELD(orthographic_size);
  FIELD(viewport);
  FIELD(layers);
  FIELD(order);
  FIELD(background);
  FIELD(target);
}

Handle<Camera> Camera::Main() {
  // If several are tagged, the first in the list wins, and `All` reorders that list.
  for (Camera* camera : AppWide<RunningCameras>().all) {
    if (camera->Owner().Tag() == "MainCamera") return camera;
  }
  return nullptr;
}

std::span<Camera* const> Camera::All() {
  std::vector<Camera*>& all = AppWide<RunningCameras>().all;
  // Sorted at each call, as `order` can be changed at any time. The serial settles ties.
  std::ranges::sort(all, {},
                    [](const Camera* camera) { return std::pair(camera->order, camera->Id().serial); });
  return all;
}

Rect Camera::PixelRect() const {
  const Vec2 surface = target ? target->texture->Size() : Screen::Size();
  // Rounding corners rather than sizes lets neighbouring viewports meet exactly: halves of 101
  // pixels share the edge 51.
  return Rect::FromCorners(glm::round(viewport.Min() * surface), glm::round(viewport.Max() * surface));
}

float Camera::Aspect() const {
  const Vec2 size = glm::max(PixelRect().Size(), 1.f);
  return size.x / size.y;
}

Rect Camera::WorldRect() const {
  return BoundsUnder(ViewToWorld(), Rect::FromCenter({}, ViewSize()));
}

Mat4 Camera::ViewToWorld() const {
  return glm::translate(Mat4(1), Position()) * glm::mat4_cast(Owner().Rotation());
}

Mat4 Camera::WorldToViewportMatrix() const {
  // The translation applies first, then the inverse rotation, which undoes `ViewToWorld`.
  const Mat4 world_to_view = glm::translate(glm::mat4_cast(glm::inverse(Owner().Rotation())), -Position());
  return ScaleThenShift(1.f / ViewSize(), Vec2(0.5f)) * world_to_view;
}

Mat4 Camera::WorldToScreenMatrix() const {
  const Rect pixels = PixelRect();
  return ScaleThenShift(pixels.Size(), pixels.Min()) * WorldToViewportMatrix();
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  return WorldToViewportMatrix() * Vec4(world, 1);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  return ViewToWorld() * Vec4((Vec2(point) - 0.5f) * ViewSize(), point.z, 1);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  return WorldToScreenMatrix() * Vec4(world, 1);
}

Vec3 Camera::ScreenToViewport(Vec3 screen) const {
  const Rect pixels = PixelRect();
  return {(Vec2(screen) - pixels.Min()) / glm::max(pixels.Size(), 1.f), screen.z};
}

void Camera::OnLoaded() {
  // `PixelRect` reads the target's texture unchecked, so a target without one is dropped, and the
  // camera draws to the window.
  if (!target || target->texture) return;
  LogError(fmt::format("{}: a camera cannot draw into the atlas sprite {}", Owner().Path(), target->name));
  target = nullptr;
}

void Camera::OnActivated() {
  AppWide<RunningCameras>().all.push_back(this);
}

void Camera::OnDeactivated() {
  if (auto* running = ExistingAppWide<RunningCameras>()) std::erase(running->all, this);
}

}  // namespace engine
