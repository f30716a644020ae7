#pragma once

#include <functional>
#include <memory>

#include "library/async/async_host.h"
#include "library/async/coroutine.h"
#include "library/util/duration.h"

namespace library {

enum class TimeScale { Realtime, Scaled, FixedTime, UnscaledTime };

/// A clock to measure delays on, and the component that they run on. Copies are the same context.
class BehaviourTimeContext {
 public:
  explicit BehaviourTimeContext(std::function<Duration()> passed_since_startup, RoutineHost host = {});

  /// Another context on the same clock.
  BehaviourTimeContext WithBehaviour(RoutineHost host) const;

  TimeSpan passedSinceStartup() const;
  ICoroutine After(Duration delay, std::function<void()> action) const;

  // Repetitions. A later delay of no time lasts until the next frame.

  /// `action` gives the delay until its next call, or nothing to end.
  ICoroutine Every(TimeSpan first_delay, std::function<Option<TimeSpan>()> action) const;
  /// `action` gives false to end.
  ICoroutine Every(std::function<TimeSpan()> calculate_delay, std::function<bool()> action) const;
  ICoroutine EveryForever(std::function<TimeSpan()> calculate_delay, std::function<void()> action) const;

  const RoutineHost& host() const { return host_; }

  bool operator==(const BehaviourTimeContext& other) const { return clock_ == other.clock_; }
  size_t GetHashCode() const { return std::hash<const void*>()(clock_.get()); }

 private:
  std::shared_ptr<const std::function<Duration()>> clock_;
  RoutineHost host_;
};

using IEngineTimeContext = BehaviourTimeContext;

/// One context for each of the engine's clocks.
namespace TimeContextU {

const BehaviourTimeContext& playMode();
const BehaviourTimeContext& unscaledTime();
const BehaviourTimeContext& fixedTime();
const BehaviourTimeContext& realTime();
inline const BehaviourTimeContext& Default() {
  return playMode();
}

}  // namespace TimeContextU

/// These throw `std::out_of_range` for a value that names no clock.
namespace TimeScaleExts {

float Now(TimeScale scale);
float Delta(TimeScale scale);
const BehaviourTimeContext& AsContext(TimeScale scale);

}  // namespace TimeScaleExts

namespace ASync {

/// Runs `action` after a delay. On `playMode` even a delay of no time lasts until the next frame; on any
/// other context it runs `action` at once.
ICoroutine WithDelay(Duration delay, std::function<void()> action, const IEngineTimeContext& context,
                     RoutineHost host = {});
ICoroutine WithDelay(Duration delay, std::function<void()> action, RoutineHost host = {},
                     TimeScale scale = TimeScale::Scaled);
ICoroutine WithDelay(float seconds, std::function<void()> action, RoutineHost host = {},
                     TimeScale scale = TimeScale::Scaled);
Routine WithDelayEnumerator(Duration delay, std::function<void()> action, IEngineTimeContext context);

/// Never completes if the host goes first.
IFuture<Unit> WithDelayFuture(float seconds, RoutineHost host = {}, TimeScale scale = TimeScale::Scaled);

}  // namespace ASync
}  // namespace library
