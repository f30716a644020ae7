#pragma once

#include <functional>

#include "library/library.h"
#include "services/services.h"

namespace services {

/// An alpha on its way to 1 or to 0. It overshoots, and completes one frame after it has got there.
class Fade {
 public:
  using Action = std::function<void()>;

  enum Direction { kOut = -1, kIdle = 0, kIn = 1 };

  /// Goes on from the present alpha. The action of a fade under way is dropped.
  void Start(Direction direction, int frames_to_wait, Action on_complete);

  /// One frame. `show` is given each new alpha, and `on_faded_out` runs ahead of a fade-out's action.
  void Step(float speed, const std::function<void(float)>& show, const Action& on_faded_out = {});

  float alpha = 0;

 private:
  Direction direction_ = kIdle;
  int frames_to_wait_ = 0;
  Action on_complete_;
};

}  // namespace services
