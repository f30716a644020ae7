#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_feed.h"

namespace engine {

/// Turns presses, moves and releases, which come at any time, into one state for each finger in each frame.
class TouchTracker {
 public:
  struct Event {
    InputFeed::Source source;
    TouchPhase phase;
    Vec2 position;
  };

  void Queue(const Event& event) { queued_.push_back(event); }
  void CancelAll();

  void BeginFrame();
  std::span<const Touch> Touches() const { return touches_; }

 private:
  void AgeTouches();
  /// False when the finger has begun or ended in this frame already, so that the event has to wait.
  bool Apply(const Event& event);
  int FreeFingerId() const;

  std::vector<Event> queued_;
  std::vector<Touch> touches_;
  /// The source of each of `touches_`.
  std::vector<InputFeed::Source> sources_;
};

}  // namespace engine
