/*
 * Collects scene objects by their running colliders and filters them by place and by the caller's
 * test. Both public searches share WithCollider and differ in the place: OnView wants the object's
 * pixel to be on the screen, OnThisFloor its position to lie within the current floor's area.
 */
#include "tools/playtest/game/on_view.h"

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/world/app.h"
#include "game/world/camera/camera_controll.h"
#include "tools/playtest/aiming.h"

namespace playtest {

namespace {

std::vector<Handle<SceneObject>> WithCollider(const std::function<bool(const SceneObject&)>& accepts) {
  std::vector<Handle<SceneObject>> objects;
  for (const Handle<Collider>& collider : Scenes::FindComponents<Collider>()) {
    // An object comes up once for each of its running colliders, so one with two is listed twice.
    if (collider->IsActiveAndEnabled() && accepts(collider->Owner())) objects.emplace_back(collider->Owner());
  }
  return objects;
}

}  // namespace

std::vector<Handle<SceneObject>> OnView(const std::function<bool(const SceneObject&)>& accepts) {
  return WithCollider(
      [&accepts](const SceneObject& object) { return accepts(object) && IsOnScreen(PixelOf(object)); });
}

std::vector<Handle<SceneObject>> OnThisFloor(const std::function<bool(const SceneObject&)>& accepts) {
  // Gone home, there is no floor in view.
  const Handle<game::App> app = game::App::Instance();
  if (!app) return {};
  const Rect floor = app->m_Camera->GetCurrentFloorRect();
  return WithCollider(
      [&](const SceneObject& object) { return floor.Contains(Vec2(object.Position())) && accepts(object); });
}

}  // namespace playtest
