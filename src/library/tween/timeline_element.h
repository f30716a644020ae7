#pragma once

#include <functional>
#include <memory>

#include "library/library.h"

namespace library {

/// A move of an element from one of its own times to another; 0 is its start.
struct TimelineMove {
  float previousTimePassed;  ///< May lie outside the element's span.
  float timePassed;
  bool playingForwards;
  /// False in a rewind, which neither undoes nor repeats what relative tweens have added.
  bool applyEffectsForRelativeTweens = true;
  bool exitTween = false;  ///< The move goes on past the element's far edge.
  bool isReset = false;    ///< All elements are being put back to their start or end.
};

/// Something whose state at any time is known without regard to how it got there.
class IApplyStateAt {
 public:
  /// Relative tweens apply nothing.
  virtual void applyStateAt(float time) = 0;

 protected:
  ~IApplyStateAt() = default;
};

/// Anything that can stand on a timeline.
class TweenTimelineElement {
 public:
  virtual ~TweenTimelineElement() = default;

  virtual float duration() const = 0;
  virtual void setRelativeTimePassed(const TimelineMove& move) = 0;
  /// Null for an element that has no state to apply.
  virtual IApplyStateAt* asApplyStateAt() { return nullptr; }
};

using TweenElementPtr = std::shared_ptr<TweenTimelineElement>;

/// An element of no length that calls a function when a timeline passes it.
class TweenCallback final : public TweenTimelineElement {
 public:
  struct Event {
    bool playingForwards;
  };
  using Function = std::function<void(Event)>;

  explicit TweenCallback(Function callback) : callback(std::move(callback)) {}

  static std::shared_ptr<TweenCallback> a(Function callback) {
    return std::make_shared<TweenCallback>(std::move(callback));
  }
  /// Keeps quiet when it is passed backwards.
  static std::shared_ptr<TweenCallback> forwards(std::function<void()> action) {
    return a([action = std::move(action)](Event event) {
      if (event.playingForwards) action();
    });
  }

  float duration() const override { return 0; }
  void setRelativeTimePassed(const TimelineMove& move) override { callback({move.playingForwards}); }

  const Function callback;
};

namespace TweenFn {

inline constexpr auto& callback = TweenCallback::a;

}  // namespace TweenFn
}  // namespace library
