#pragma once

#include "engine/render/camera.h"
#include "tools/playtest/session.h"

// From objects to pixels, by asking the app's own cameras, GUI and picking.
namespace playtest {

/// Throws a `Failure` if there is none.
Camera& MainCamera();
bool IsOnScreen(Vec2 pixel);
bool IsGui(const SceneObject& object);

/// Where an object shows, or would if the screen were larger: its position, or the middle of a GUI rectangle.
/// `offset` is in world or GUI units.
Vec2 PixelOf(const SceneObject& object, Vec2 offset = {});

/// Where a finger gets an object: as near to its middle as nothing else is in the way.
struct Aim {
  std::optional<Vec2> pixel;
  /// Why there is no such pixel.
  std::string obstacle;
};

Aim AimAt(const SceneObject& object);
/// Where a finger gets an object at `point` of the world, if nothing else is in the way there.
Aim AimAt(const SceneObject& object, Vec2 point);

}  // namespace playtest
