#pragma once

#include <optional>
#include <span>

#include "engine/math/vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. The mouse is a finger while its left button is down.
struct Touch {
  /// The lowest number that was free at the press; it stays until the touch is over.
  int finger_id = 0;
  TouchPhase phase = TouchPhase::Began;
  /// Pixels from the screen's lower left corner.
  Vec2 position;
  /// Pixels moved since the last frame.
  Vec2 delta;
  bool is_mouse = false;

  /// This is the touch's last frame.
  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the child is doing. The answers stay the same throughout a frame.
namespace Input {

/// Newest last. Every touch has one frame in which it began and a later one in which it is over.
std::span<const Touch> Touches();

/// The newest touch's position or, with no touch, where a finger or the mouse was last.
Vec2 PointerPosition();
/// Where the mouse is, while it is in the window and no finger has been used since it moved.
std::optional<Vec2> HoverPosition();
/// The notches that the wheel turned this frame; y is positive away from the user.
Vec2 Wheel();
/// The axis "Mouse X": the sideways motion of the touches this frame, 0.1 to a pixel on a screen 1080 high.
float MouseX();

/// The back key, Escape, went down this frame.
bool BackPressed();

}  // namespace Input
}  // namespace engine
