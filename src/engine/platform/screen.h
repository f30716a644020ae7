#pragma once

#include "engine/math/vector.h"

/// The surface that the app is drawn on, in pixels. It follows the window; with no window it is 1280x720
/// until told otherwise.
namespace engine::Screen {

Vec2i Size();
int Width();
int Height();
/// Width over height.
float Aspect();

/// Each side is at least one pixel.
void SetSize(Vec2i size);

}  // namespace engine::Screen
