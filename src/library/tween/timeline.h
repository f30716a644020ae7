#pragma once

#include <vector>

#include "library/functional/option.h"
#include "library/tween/timeline_element.h"

namespace library {

/// An element that keeps a time of its own, within [0, duration].
class ITweenTimeline : public TweenTimelineElement, public IApplyStateAt {
 public:
  virtual float timePassed() const = 0;
  /// Moves the elements from the current time to this one.
  virtual void setTimePassed(float time, bool apply_relative = true) = 0;

  bool isAtZero() const { return timePassed() == 0; }
  bool isAtDuration() const { return timePassed() == duration(); }
  void update(float delta_time) {
    if (delta_time != 0) setTimePassed(timePassed() + delta_time);
  }

  void applyAtStart() { applyStateAt(0); }
  void applyAtEnd() { applyStateAt(duration()); }
  // These pass over the whole timeline, callbacks included, wherever it stands.
  void resetAllElementsToStart() { Reset(duration(), 0, false); }
  void resetAllElementsToEnd() { Reset(0, duration(), true); }

 private:
  void Reset(float from, float to, bool forwards) {
    setRelativeTimePassed({from, to, forwards, false, false, true});
  }
};

using TweenTimelinePtr = std::shared_ptr<ITweenTimeline>;

/// Elements at fixed times on one axis. A step moves each element whose span it touches: in order of their
/// starts going forwards, and in the opposite order going backwards.
class TweenTimeline final : public ITweenTimeline {
 public:
  class Builder;

  /// An element and its place.
  struct Effect {
    float startsAt, endsAt;
    TweenElementPtr element;

    float duration() const { return endsAt - startsAt; }
    float relativize(float time) const { return time - startsAt; }
  };

  TweenTimeline(float duration, std::vector<Effect> effects)
      : duration_(duration), effects(std::move(effects)) {}

  static std::shared_ptr<TweenTimeline> single(TweenElementPtr element, float delay = 0);
  static std::shared_ptr<TweenTimeline> empty();
  static Builder builder();
  static Builder parallel(const std::vector<TweenElementPtr>& elements);
  static Builder sequential(const std::vector<TweenElementPtr>& elements);
  static Builder withGrowingDelay(const std::vector<TweenElementPtr>& elements, float delay_between_each);

  float duration() const override { return duration_; }
  float timePassed() const override { return _timePassed; }
  void setTimePassed(float time, bool apply_relative = true) override;
  void setTimePassedToStart() { setTimePassed(0); }
  void setTimePassedToEnd() { setTimePassed(duration_); }
  /// 0.5 is the middle.
  void setTimePassedPercentage(float fraction) { setTimePassed(duration_ * fraction); }

  void setRelativeTimePassed(const TimelineMove& move) override;
  IApplyStateAt* asApplyStateAt() override { return this; }
  /// Reaches only the elements whose span holds `time`, and leaves the timeline's own time alone.
  void applyStateAt(float time) override;

 private:
  void MoveEffect(const Effect& effect, TimelineMove move) const;

  float duration_;
  float _timePassed = 0;
  bool lastDirectionWasForwards = false;
  std::vector<Effect> effects;
};

/// Collects the elements of a timeline.
class TweenTimeline::Builder {
 public:
  static Builder create() { return {}; }

  Builder& insert(float at, TweenElementPtr element);
  Builder& insert(float at, TweenCallback::Function callback);
  Builder& insert(float at, TweenElementPtr element, float& ends_at);
  /// Gives the time at which the element ends.
  float insert2(float at, TweenElementPtr element);

  Builder& append(TweenElementPtr element) { return insert(totalDuration, std::move(element)); }
  Builder& append(TweenCallback::Function callback) { return insert(totalDuration, std::move(callback)); }
  Builder& append(const Option<TweenElementPtr>& element) { return element ? append(*element) : *this; }
  Builder& append(TweenElementPtr element, float& ends_at) {
    return insert(totalDuration, std::move(element), ends_at);
  }
  float append2(TweenElementPtr element) { return insert2(totalDuration, std::move(element)); }
  Builder& appendDelay(float seconds);

  std::shared_ptr<TweenTimeline> build() const;

  float totalDuration = 0;

 private:
  std::vector<Effect> effects;
};

/// A timeline seen from its end.
class TweenTimelineReversed final : public ITweenTimeline {
 public:
  explicit TweenTimelineReversed(TweenTimelinePtr original) : original(std::move(original)) {}

  float duration() const override { return original->duration(); }
  float timePassed() const override { return duration() - original->timePassed(); }
  void setTimePassed(float time, bool apply_relative = true) override {
    original->setTimePassed(duration() - time, apply_relative);
  }
  void setRelativeTimePassed(const TimelineMove& move) override;
  IApplyStateAt* asApplyStateAt() override { return original->asApplyStateAt() ? this : nullptr; }
  void applyStateAt(float time) override { original->applyStateAt(duration() - time); }

  const TweenTimelinePtr original;
};

/// Reversing twice gives the timeline itself.
TweenTimelinePtr reversed(TweenTimelinePtr timeline);
TweenTimeline::Builder singleBuilder(TweenElementPtr element);

}  // namespace library
