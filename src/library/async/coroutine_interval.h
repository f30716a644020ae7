#pragma once

#include <iterator>
#include <string>

#include "library/async/time_context.h"

namespace library {

/// A stretch of time for a routine to loop over, waiting once in each turn:
/// `for (float progress : CoroutineInterval(Duration(2)))`. With `alwaysFinish`, the last turn has
/// progress 1.
struct CoroutineInterval {
  class Enumerator;

  /// These start now.
  explicit CoroutineInterval(Duration duration, TimeScale scale = TimeScale::Scaled,
                             bool always_finish = true);
  CoroutineInterval(Duration duration, const IEngineTimeContext& context, bool always_finish = true);
  CoroutineInterval(IEngineTimeContext context, Duration start, Duration end, bool always_finish);

  Enumerator begin() const;
  std::default_sentinel_t end() const { return {}; }

  bool operator==(const CoroutineInterval&) const = default;
  int GetHashCode() const;
  std::string ToString() const;

  IEngineTimeContext timeContext;
  Duration startTime;
  Duration endTime;
  bool alwaysFinish;
};

/// One pass over an interval, which reads the clock at each turn.
class CoroutineInterval::Enumerator {
 public:
  explicit Enumerator(CoroutineInterval interval);

  /// From 0 to 1; always 0 for an interval of no length.
  float operator*() const;
  Enumerator& operator++();
  bool operator==(std::default_sentinel_t) const { return over_; }

 private:
  CoroutineInterval interval_;
  Duration now_;
  bool reached_end_ = false;
  bool over_ = false;
};

}  // namespace library
