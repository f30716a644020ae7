/*
 * Gives a range-for loop its progress through a stretch of time. The interval holds fixed ends on
 * one clock, and its enumerator reads that clock when made and at each increment; the stored
 * reading then answers both how far the loop is and whether it is over.
 */
#include "library/async/coroutine_interval.h"

#include "library/functional/record_hash.h"

namespace library {

CoroutineInterval::CoroutineInterval(Duration duration, TimeScale scale, bool always_finish)
    : CoroutineInterval(duration, TimeScaleExts::AsContext(scale), always_finish) {}

// `endTime` is worked out from `startTime`, so `startTime` must stay declared before it in the
// struct.
CoroutineInterval::CoroutineInterval(Duration duration, const IEngineTimeContext& context, bool always_finish)
    : timeContext(context),
      startTime(context.passedSinceStartup()),
      endTime(startTime + duration),
      alwaysFinish(always_finish) {}

CoroutineInterval::CoroutineInterval(IEngineTimeContext context, Duration start, Duration end,
                                     bool always_finish)
    : timeContext(std::move(context)), startTime(start), endTime(end), alwaysFinish(always_finish) {}

CoroutineInterval::Enumerator CoroutineInterval::begin() const {
  return Enumerator(*this);
}

int CoroutineInterval::GetHashCode() const {
  return RecordHash(timeContext, startTime, endTime, alwaysFinish);
}

std::string CoroutineInterval::ToString() const {
  return fmt::format("CoroutineInterval(timeContext: {}, startTime: {}, endTime: {}, alwaysFinish: {})",
                     TextOf(timeContext), TextOf(startTime), TextOf(endTime), TextOf(alwaysFinish));
}

CoroutineInterval::Enumerator::Enumerator(CoroutineInterval interval) : interval_(std::move(interval)) {
  // Takes the first reading, so the first turn has a valid time. With `alwaysFinish` even an
  // interval of no length gets one turn.
  ++*this;
}

float CoroutineInterval::Enumerator::operator*() const {
  return InverseLerp(interval_.startTime.totalSeconds(), interval_.endTime.totalSeconds(),
                     now_.totalSeconds());
}

CoroutineInterval::Enumerator& CoroutineInterval::Enumerator::operator++() {
  now_ = interval_.timeContext.passedSinceStartup();
  // Must come before `reached_end_` is updated, as it needs the previous reading's answer. For 0
  // to 2 seconds with readings 1.9, 2.1 and 2.2, `alwaysFinish` gives 2.1 a turn and ends at 2.2;
  // without it the loop ends at 2.1, having last shown 0.95.
  over_ = interval_.alwaysFinish ? reached_end_ : !(now_ <= interval_.endTime);
  reached_end_ = now_ >= interval_.endTime;
  return *this;
}

}  // namespace library
