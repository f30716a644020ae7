#pragma once

#include <span>

#include "engine/math/rect.h"

struct SDL_Window;

namespace engine {

/// What the driver of the current context offers for showing only what changed: a back buffer that says how
/// many pictures old it is, a copy of part of the back buffer to the screen that leaves the back buffer as it
/// was, or a surface of one buffer that swapping leaves as it is (an EGL pbuffer, as SDL's offscreen driver
/// draws into). Without any of them, the back buffer is of no known age and each picture is swapped in whole.
class WindowSurface {
 public:
  /// Looks at the context that is current.
  WindowSurface();

  /// How many pictures ago the back buffer was drawn: 1 is the one shown last, and 0 an unknown one.
  int BackBufferAge() const;
  bool KnowsAge() const { return way_ != Way::Swap; }
  /// Puts the back buffer on the screen, all of it, or only the rectangles `changed` (whole pixels from the
  /// lower left corner) if the rest is there already.
  void Present(SDL_Window* window, Vec2i size, std::span<const Rect> changed);
  /// The back buffer's pixels have been lost, as in a resize.
  void Lose() { drawn_ = false; }

 private:
  enum class Way { Swap, EglAge, GlxAge, CopyPart, Kept };

  Way way_ = Way::Swap;
  void* display_ = nullptr;
  void* surface_ = nullptr;     ///< EGL's surface
  unsigned long drawable_ = 0;  ///< GLX's drawable
  void* query_ = nullptr;       ///< the function that tells the age
  void* copy_part_ = nullptr;   ///< the function that copies part of the back buffer
  bool drawn_ = false;
};

}  // namespace engine
