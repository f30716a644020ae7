#pragma once

#include <cstdint>

#include "engine/math/vector.h"

/// The way in to `Input`, for the window, the tests and the play scripts alike. What is fed shows from the
/// next frame on. Positions are pixels from the screen's lower left corner.
namespace engine::InputFeed {

/// Any number that tells a finger from the others that are down.
using Source = int64_t;
inline constexpr Source kMouse = INT64_MIN;

void Press(Source source, Vec2 position);
void Move(Source source, Vec2 position);
void Release(Source source);
/// Ends every touch as canceled.
void CancelAll();

/// Moves the hover position and, while its button is down, the mouse's touch.
void MoveMouse(Vec2 position);
void EndHover();
void TurnWheel(Vec2 notches);
void PressBack();

/// Makes what was fed the new frame's input. The frame loop calls it.
void BeginFrame();

}  // namespace engine::InputFeed
