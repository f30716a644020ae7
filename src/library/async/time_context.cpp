/*
 * Runs actions after delays that are measured on one of four engine clocks. A time scale picks an
 * entry of one table, and its context carries the clock function. `After` and the `WithDelay`
 * overloads all lead to one coroutine, which waits on that context and then calls the action.
 * Repetition is a chain of such single delays, where each run of the action gives the next delay
 * or ends the chain.
 */
#include "library/async/time_context.h"

#include <stdexcept>

#include "library/async/async.h"

namespace library {
namespace {

/// One of the engine's clocks.
struct ScaleClock {
  ScaleClock(float (*read_now)(), float (*read_delta)())
      : now(read_now), delta(read_delta), context([read_now] { return Duration(read_now()); }) {}

  float (*now)();
  float (*delta)();
  BehaviourTimeContext context;
};

// The order must follow the enumerators of `TimeScale`, whose values index the array: `FixedTime`
// is 2 and so finds `Time::Fixed`.
struct ScaleClocks {
  std::array<ScaleClock, 4> by_scale{{{Time::Real, Time::UnscaledDelta},
                                      {Time::Now, Time::Delta},
                                      {Time::Fixed, Time::FixedDelta},
                                      {Time::Unscaled, Time::UnscaledDelta}}};
};

const ScaleClock& ClockOf(TimeScale scale) {
  const auto& clocks = AppWide<ScaleClocks>().by_scale;
  const auto index = static_cast<size_t>(scale);
  if (index >= clocks.size()) throw std::out_of_range("ts");
  return clocks[index];
}

/// A chain of delays, each of which is decided by the action at the end of the one before.
class TimeContextEveryDurationCoroutine final
    : public ICoroutine::Body,
      public std::enable_shared_from_this<TimeContextEveryDurationCoroutine> {
 public:
  TimeContextEveryDurationCoroutine(BehaviourTimeContext context, std::function<Option<TimeSpan>()> action)
      : context_(std::move(context)), action_(std::move(action)) {}

  void Start(TimeSpan first_delay) {
    // A delay of no time may be over by now, and have started the next one.
    const ICoroutine delay = context_.After(first_delay, Repetition());
    if (delay.IsRunning()) current_ = delay;
  }

  void Dispose() override {
    current_.Dispose();
    ended.TryComplete(false);
  }

  bool TellsLateHandlers() const override { return false; }

 private:
  // The callback owns the chain, so a pending delay keeps it alive after the caller drops the
  // handle. `shared_from_this` needs a shared pointer to own the chain before `Start` is called.
  std::function<void()> Repetition() {
    return [self = shared_from_this()] { self->Repeat(); };
  }

  void Repeat() {
    const Option<TimeSpan> delay = action_();
    // The action may have disposed this chain, and a delay started now would outlive its end.
    if (ended.isCompleted()) return;
    if (!delay) return ended.Complete(true);
    // Outside `playMode`, `After` calls back at once for a delay of no time, so an action that
    // kept giving zero would make `Repeat` recurse without end. Such delays go to the next frame
    // instead.
    const bool takes_time = Duration(*delay).ToTimeSpan() > TimeSpan::zero();
    current_ =
        takes_time ? context_.After(*delay, Repetition()) : ASync::NextFrame(context_.host(), Repetition());
  }

  BehaviourTimeContext context_;
  std::function<Option<TimeSpan>()> action_;
  ICoroutine current_;
};

}  // namespace

// The address of this allocation is the identity that `==` compares: copies of a context are
// equal, while two built from the same function are not.
BehaviourTimeContext::BehaviourTimeContext(std::function<Duration()> passed_since_startup, RoutineHost host)
    : clock_(std::make_shared<std::function<Duration()>>(std::move(passed_since_startup))), host_(host) {}

BehaviourTimeContext BehaviourTimeContext::WithBehaviour(RoutineHost host) const {
  return BehaviourTimeContext(*clock_, host);
}

TimeSpan BehaviourTimeContext::passedSinceStartup() const {
  return (*clock_)().ToTimeSpan();
}

ICoroutine BehaviourTimeContext::After(Duration delay, std::function<void()> action) const {
  return ASync::WithDelay(delay, std::move(action), *this, host_);
}

ICoroutine BehaviourTimeContext::Every(TimeSpan first_delay, std::function<Option<TimeSpan>()> action) const {
  const auto chain = std::make_shared<TimeContextEveryDurationCoroutine>(*this, std::move(action));
  chain->Start(first_delay);
  return ICoroutine(chain);
}

ICoroutine BehaviourTimeContext::Every(std::function<TimeSpan()> calculate_delay,
                                       std::function<bool()> action) const {
  const TimeSpan first_delay = calculate_delay();
  // The next delay is worked out after the action has run: delays of 1 and then 2 seconds run it
  // at about 1 and 3.
  return Every(first_delay, [=] { return action() ? Some(calculate_delay()) : None; });
}

ICoroutine BehaviourTimeContext::EveryForever(std::function<TimeSpan()> calculate_delay,
                                              std::function<void()> action) const {
  return Every(std::move(calculate_delay), [action = std::move(action)] {
    action();
    return true;
  });
}

const BehaviourTimeContext& TimeContextU::playMode() {
  return ClockOf(TimeScale::Scaled).context;
}

const BehaviourTimeContext& TimeContextU::unscaledTime() {
  return ClockOf(TimeScale::UnscaledTime).context;
}

const BehaviourTimeContext& TimeContextU::fixedTime() {
  return ClockOf(TimeScale::FixedTime).context;
}

const BehaviourTimeContext& TimeContextU::realTime() {
  return ClockOf(TimeScale::Realtime).context;
}

float TimeScaleExts::Now(TimeScale scale) {
  return ClockOf(scale).now();
}

float TimeScaleExts::Delta(TimeScale scale) {
  return ClockOf(scale).delta();
}

const BehaviourTimeContext& TimeScaleExts::AsContext(TimeScale scale) {
  return ClockOf(scale).context;
}

// The coroutine runs on `host`. The host stored in `context` is not consulted, which is why
// `After` passes its own.
ICoroutine ASync::WithDelay(Duration delay, std::function<void()> action, const IEngineTimeContext& context,
                            RoutineHost host) {
  return EngineCoroutine(host.Get(), WithDelayEnumerator(delay, std::move(action), context));
}

ICoroutine ASync::WithDelay(Duration delay, std::function<void()> action, RoutineHost host, TimeScale scale) {
  return WithDelay(delay, std::move(action), TimeScaleExts::AsContext(scale), host);
}

ICoroutine ASync::WithDelay(float seconds, std::function<void()> action, RoutineHost host, TimeScale scale) {
  return WithDelay(Duration(seconds), std::move(action), host, scale);
}

// Both `action` and `context` are taken by value, as they are used after a suspension, when a
// caller's references may be gone.
Routine ASync::WithDelayEnumerator(Duration delay, std::function<void()> action, IEngineTimeContext context) {
  if (context == TimeContextU::playMode()) {
    co_await Seconds(delay.totalSeconds());
  } else {
    const Wait step = context == TimeContextU::fixedTime() ? NextFixedStep() : engine::NextFrame();
    // The target is fixed once and the clock is read anew after each step: from 10 with a delay of
    // 0.5, frames at 10.3 and 10.6 end the wait at 10.6. With no delay the target is not past the
    // present, so the loop is skipped.
    const TimeSpan target = context.passedSinceStartup() + delay.ToTimeSpan();
    while (target > context.passedSinceStartup()) co_await step;
  }
  action();
}

IFuture<Unit> ASync::WithDelayFuture(float seconds, RoutineHost host, TimeScale scale) {
  const auto nothing = [] {};
  return WithDelay(seconds, nothing, host, scale).ToFuture().DiscardValue();
}

}  // namespace library
